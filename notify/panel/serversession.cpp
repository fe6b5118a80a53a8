#include "notify/panel/serversession.h"

#include "engine/kordata.h"
#include "platform/ui/profile.h"
#include "services/logon/korlogin.h"

namespace {

constexpr std::string_view ApplicationSection = "Application";
constexpr std::string_view LastDataSourceKey = "LastDatasource";
constexpr std::string_view LastUserKey = "LastNotifyID";
constexpr std::string_view LastAdministratorKey = "LastAdminID";
constexpr std::string_view IntervalKey = "ServerInterval";

ui::Profile SectionOf(const std::string& dataSource)
{
    return ui::Profile("Datasource." + dataSource);
}

std::string RememberedUser()
{
    const ui::Profile profile(ApplicationSection);
    const std::string user = profile.GetText(LastUserKey);
    return user.empty() ? profile.GetText(LastAdministratorKey) : user;
}

} // namespace

KNServerSession::KNServerSession(const KNCommandLine& commandLine)
    : m_unattended(commandLine.IsUnattended()),
      m_logon(commandLine.DataSource.value_or(""),
              commandLine.UserID ? *commandLine.UserID : RememberedUser(), commandLine.Password.value_or(""))
{
}

int KNServerSession::Startup(QWidget* owner)
{
    m_logon.flags = LogonFlag::KeepSession | (m_unattended ? 0 : LogonFlag::DriverPrompt);
    m_logon.ownerWindow = owner;
    const int result = m_unattended ? KELogon(&m_logon) : KSLogon(&m_logon);

    // Whoever presses Startup next has to know the password too.
    if (!m_unattended)
        m_logon.SetPassword({});
    if (result != KEResult::Ok)
        return result;

    if (!m_intervalChosen)
        m_interval = SectionOf(DataSource()).GetNumber(IntervalKey, KNServerOptions::DefaultInterval);
    ApplyInterval();
    return KNStartServer();
}

void KNServerSession::Shutdown()
{
    if (KNStopServer() == KNServerResult::NotStarted)
        return;
    KELogoff();

    ui::Profile application(ApplicationSection);
    application.Set(LastDataSourceKey, DataSource());
    application.Set(LastUserKey, UserID());
    SectionOf(DataSource()).Set(IntervalKey, m_interval);
}

void KNServerSession::ChooseInterval(int seconds)
{
    m_interval = seconds;
    m_intervalChosen = true;
    ApplyInterval();
}

void KNServerSession::ApplyInterval() const
{
    const KNServerOptions options{.Interval = m_interval};
    KNSetOptions(&options);
}
