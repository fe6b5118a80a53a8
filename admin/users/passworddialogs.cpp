#include "admin/users/passworddialogs.h"

#include "admin/texts.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "platform/ui/limitnote.h"
#include "platform/ui/messages.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int WidthInCharacters = 56;

void Refuse(QLineEdit& box, const QString& why)
{
    ui::ShowError(why);
    box.setFocus();
    box.selectAll();
}

void HoldToPasswordLimit(QLineEdit& box)
{
    ui::HoldToLimit(box, KSUser::PasswordLimit, ConsoleTexts::Password);
}

} // namespace

KANewUserDialog::KANewUserDialog(KSUser& user, QWidget* parent)
    : Dialog("newUserDialog", "New User", parent), m_user(user)
{
    ui::HoldToLimit(*m_userId, KSUser::IdLimit, ConsoleTexts::UserId);
    HoldToPasswordLimit(*m_password);
    SetContent(ui::Form{{"&UserID:", m_userId}, {"&Password:", m_password}});
    SetHelpTopic("users");
    setMinimumWidth(fontMetrics().averageCharWidth() * WidthInCharacters);
}

void KANewUserDialog::accept()
{
    const std::string userId = ui::FromQt(m_userId->text());
    if (userId.empty())
        return Refuse(*m_userId, ConsoleTexts::BadUserIdLength);
    if (App().Cache().Users.FindByName(userId))
        return Refuse(*m_userId, ConsoleTexts::UserIdInUse);
    m_user.UserID = userId;
    m_user.Password = ui::FromQt(m_password->text());
    Dialog::accept();
}

KAChangePasswordDialog::KAChangePasswordDialog(KSUser& user, QWidget* parent)
    : Dialog("changePasswordDialog", "Change Password", parent), m_user(user)
{
    HoldToPasswordLimit(*m_password);
    HoldToPasswordLimit(*m_verification);
    SetContent(ui::Form{{"UserID:", ui::Label("userId", ui::ToQt(user.UserID))},
                        {"&New Password:", m_password},
                        {"&Verify:", m_verification}});
    SetHelpTopic("users");
    setMinimumWidth(fontMetrics().averageCharWidth() * WidthInCharacters);
}

void KAChangePasswordDialog::accept()
{
    if (m_password->text() != m_verification->text())
        return Refuse(*m_verification, ConsoleTexts::VerificationFailed);
    m_user.Password = ui::FromQt(m_password->text());
    Dialog::accept();
}
