#include "admin/users/passworddialogs.h"

#include "admin/texts.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "platform/ui/messages.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int WidthInCharacters = 56;

std::size_t CharactersIn(const QLineEdit& box)
{
    return static_cast<std::size_t>(box.text().toUcs4().size());
}

void Refuse(QLineEdit& box, const QString& why)
{
    ui::ShowError(why);
    box.setFocus();
    box.selectAll();
}

bool CheckPasswordLength(QLineEdit& box)
{
    const bool fits = CharactersIn(box) <= KSUser::PasswordLimit;
    if (!fits)
        Refuse(box, ConsoleTexts::PasswordTooLong(KSUser::PasswordLimit));
    return fits;
}

} // namespace

KANewUserDialog::KANewUserDialog(KSUser& user, QWidget* parent)
    : Dialog("newUserDialog", "New User", parent), m_user(user)
{
    SetContent(ui::Form{{"&UserID:", m_userId}, {"&Password:", m_password}});
    SetHelpTopic("users");
    setMinimumWidth(fontMetrics().averageCharWidth() * WidthInCharacters);
}

void KANewUserDialog::accept()
{
    const std::string userId = ui::FromQt(m_userId->text());
    if (userId.empty() || CharactersIn(*m_userId) > KSUser::IdLimit)
        return Refuse(*m_userId, ConsoleTexts::BadUserIdLength);
    if (App().Cache().Users.FindByName(userId))
        return Refuse(*m_userId, ConsoleTexts::UserIdInUse);
    if (!CheckPasswordLength(*m_password))
        return;
    m_user.UserID = userId;
    m_user.Password = ui::FromQt(m_password->text());
    Dialog::accept();
}

KAChangePasswordDialog::KAChangePasswordDialog(KSUser& user, QWidget* parent)
    : Dialog("changePasswordDialog", "Change Password", parent), m_user(user)
{
    SetContent(ui::Form{{"UserID:", ui::Label("userId", ui::ToQt(user.UserID))},
                        {"&New Password:", m_password},
                        {"&Verify:", m_verification}});
    SetHelpTopic("users");
    setMinimumWidth(fontMetrics().averageCharWidth() * WidthInCharacters);
}

void KAChangePasswordDialog::accept()
{
    if (!CheckPasswordLength(*m_password))
        return;
    if (m_password->text() != m_verification->text())
        return Refuse(*m_verification, ConsoleTexts::VerificationFailed);
    m_user.Password = ui::FromQt(m_password->text());
    Dialog::accept();
}
