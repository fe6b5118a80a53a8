// The dialog that picks projects, and the group whose rights a user is to have on them.
#pragma once

#include "desktop/framework/dialogs/listdialog.h"
#include "records/lists.h"

class QComboBox;

class KARelateSecurityDialog : public KSListDialog {
public:
    /// `groups` must outlive the dialog. The first by name starts chosen.
    KARelateSecurityDialog(const KSProjectList& candidates, KSProjectList& picks, const KSGroupList& groups);

    KSGroup* ChosenGroup() const;

private:
    KARelateSecurityDialog(const KSProjectList& candidates, KSProjectList& picks, const KSGroupList& groups,
                           QComboBox* groupBox);

    const KSGroupList& m_groups;
    QComboBox* m_group;
};
