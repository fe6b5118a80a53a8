// Asks who takes over the records of a user who is being deleted.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "records/lists.h"

class KSReplaceUserDialog : public ui::Dialog {
public:
    /// The candidates are the other stored users of the list. Without any, OK is disabled.
    KSReplaceUserDialog(const KSUser& removed, const KSUserList& users, QWidget* parent = nullptr);

    KSUser* Replacement() const;

private:
    KSUserList m_candidates;
    QComboBox* m_replacement = ui::ComboBox("replacement");
};
