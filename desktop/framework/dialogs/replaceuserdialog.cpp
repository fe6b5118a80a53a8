#include "desktop/framework/dialogs/replaceuserdialog.h"

#include "records/user.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

KSReplaceUserDialog::KSReplaceUserDialog(const KSUser& removed, const KSUserList& users, QWidget* parent)
    : Dialog("replaceUserDialog", "Replace User", parent)
{
    for (KSUser& user : users) {
        if (&user != &removed && user.IsStored()) {
            m_candidates.Add(user);
            m_replacement->addItem(ui::ToQt(user.UserID));
        }
    }
    SetContent(ui::Column{"Existing data may contain the UserID that is being removed.\n"
                          "Choose the UserID that takes its place.",
                          ui::Form{{"Replace UserID:", ui::Label("removed", ui::ToQt(removed.UserID))},
                                   {"&With UserID:", m_replacement}},
                          ui::Stretch});
    OkButton()->setEnabled(!m_candidates.IsEmpty());
}

KSUser* KSReplaceUserDialog::Replacement() const
{
    return m_candidates.FindByName(ui::FromQt(m_replacement->currentText()));
}
