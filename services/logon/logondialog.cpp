#include "services/logon/logondialog.h"

#include "engine/datasource/datasource.h"
#include "platform/core/text.h"
#include "platform/ui/icon.h"
#include "platform/ui/limitnote.h"
#include "records/user.h"
#include "services/logon/newdatasourcedialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include <pwd.h>
#include <unistd.h>

namespace {

constexpr ui::Icon LogonIcon("logon");
constexpr ui::Text UserIdName = "UserID";
constexpr ui::Text PasswordName = "Password";
constexpr int PictureSize = 48;

/// The one that the first start creates, with the login name as its administrator.
constexpr const char* FirstDataSource = "Korvane";

QString LoginName()
{
    const passwd* user = getpwuid(geteuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString();
}

} // namespace

KSLogonDialog::KSLogonDialog(const KSCredentials& proposed, const QString& helpTopic, QWidget* parent)
    : Dialog("logonDialog", "Korvane Security", parent)
{
    auto* picture = ui::Label("picture");
    picture->setPixmap(LogonIcon.ToQt().pixmap(PictureSize));
    picture->setContentsMargins(0, 0, PictureSize / 4, 0);
    auto* create = ui::Button("new", "&New...", [this] { CreateDataSource(); });
    create->setAutoDefault(false);
    m_dataSource->setMinimumContentsLength(22);
    ui::HoldToLimit(*m_user, KSUser::IdLimit, UserIdName);
    ui::HoldToLimit(*m_password, PasswordLimit, PasswordName);

    SetContent(ui::Row{ui::Column{picture, ui::Stretch},
                       ui::Grow(ui::Form{{"&Data Source:", ui::Row{ui::Grow(m_dataSource), create}},
                                         {"&UserID:", m_user},
                                         {"&Password:", m_password}})});
    SetHelpTopic(helpTopic);
    ButtonBox().button(QDialogButtonBox::Help)->setEnabled(!helpTopic.isEmpty());

    m_user->setText(ui::ToQt(proposed.user));
    m_password->setText(ui::ToQt(proposed.password));
    ListDataSources(proposed.dataSource.empty() ? FirstDataSource : proposed.dataSource);
    if (proposed.user.empty() && m_dataSource->currentText() == FirstDataSource)
        m_user->setText(LoginName());
    connect(m_dataSource, &QComboBox::currentIndexChanged, this, &KSLogonDialog::EnableOk);
    connect(m_user, &QLineEdit::textChanged, this, &KSLogonDialog::EnableOk);
    EnableOk();

    if (m_dataSource->currentIndex() < 0)
        m_dataSource->setFocus();
    else
        (m_user->text().isEmpty() ? m_user : m_password)->setFocus();
    m_password->selectAll();
}

KSCredentials KSLogonDialog::Credentials() const
{
    return {ui::FromQt(m_dataSource->currentText()), ui::FromQt(m_user->text()),
            ui::FromQt(m_password->text())};
}

void KSLogonDialog::ListDataSources(const std::string& selected)
{
    auto names = datasource::List();
    std::ranges::sort(names, core::LessNoCase());
    m_dataSource->clear();
    for (const auto& name : names)
        m_dataSource->addItem(ui::ToQt(name));
    // One that is not in this odbc.ini, as the profile may remember from another, gives way to the first.
    const int found = m_dataSource->findText(ui::ToQt(selected), Qt::MatchFixedString);
    m_dataSource->setCurrentIndex(found >= 0 || m_dataSource->count() == 0 ? found : 0);
}

void KSLogonDialog::CreateDataSource()
{
    KSNewDataSourceDialog dialog(this);
    if (!dialog.Run())
        return;
    ListDataSources(dialog.Name());
    m_user->setText(ui::ToQt(dialog.Administrator()));
    m_password->clear();
    m_password->setFocus();
}

void KSLogonDialog::EnableOk()
{
    OkButton()->setEnabled(!m_dataSource->currentText().isEmpty() && !m_user->text().isEmpty());
}
