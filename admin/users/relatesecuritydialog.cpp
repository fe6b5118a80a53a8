#include "admin/users/relatesecuritydialog.h"

#include "desktop/framework/dialogs/recordnames.h"
#include "desktop/framework/icons.h"
#include "desktop/framework/lists/entitylists.h"
#include "desktop/framework/texts.h"
#include "platform/ui/controls.h"
#include "records/group.h"

#include <QComboBox>

KARelateSecurityDialog::KARelateSecurityDialog(const KSProjectList& candidates, KSProjectList& picks,
                                               const KSGroupList& groups)
    : KARelateSecurityDialog(candidates, picks, groups, ui::ComboBox("group"))
{
}

KARelateSecurityDialog::KARelateSecurityDialog(const KSProjectList& candidates, KSProjectList& picks,
                                               const KSGroupList& groups, QComboBox* groupBox)
    : KSListDialog(Texts::Projects, new KSProjectNodeList, candidates, picks,
                   ui::Form{{"Security &Group:", groupBox}}),
      m_groups(groups),
      m_group(groupBox)
{
    setObjectName("relateSecurityDialog");
    for (const QString& name : KSSortedNamesOf(groups))
        m_group->addItem(Icons::Group, name);
}

KSGroup* KARelateSecurityDialog::ChosenGroup() const
{
    return m_groups.FindByName(ui::FromQt(m_group->currentText()));
}
