#include "desktop/client/app/clientapp.h"

#include "desktop/about/splashdialog.h"
#include "desktop/client/app/mainframe.h"
#include "desktop/client/app/notifier.h"
#include "desktop/client/app/standardqueries.h"
#include "desktop/client/app/startupwindows.h"
#include "desktop/client/app/texts.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/app/texts.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/icons.h"
#include "desktop/framework/settings/settings.h"
#include "desktop/framework/tips/tipdialog.h"
#include "desktop/interchange/query/querylistwindow.h"
#include "platform/ui/application.h"
#include "platform/ui/documentmanager.h"
#include "platform/ui/usage.h"
#include "records/base/recordlist.h"
#include "services/attachments/korfiles.h"
#include "services/sourcecontrol/sourcecontrol.h"

namespace {

constexpr std::string_view UsageText = R"(Usage: kordesk [-Embedding] [FILE...]

The desktop client of Korvane. After the logon it opens the incidents,
projects, accounts and contacts saved in the files.

  -Embedding  log on for another program, and show nothing else
  --help      show this text

Qt's own options, such as -style NAME, are taken as well.
)";

} // namespace

int KMApp::Main(int argc, char** argv)
{
    if (const auto status = ui::CheckArguments(
            argc, argv,
            {.program = "kordesk", .text = UsageText, .options = KSCommandLine::Options, .operands = true}))
        return *status;
    const ui::Application application(argc, argv, "kordesk", ClientTexts::Product, Icons::Desk);
    return KMApp(KSCommandLine::Parse(QCoreApplication::arguments().mid(1))).Run();
}

KMApp::KMApp(KSCommandLine commandLine)
    : KSInterchangeApp(KSWindowOwner::Desktop),
      m_commandLine(std::move(commandLine)),
      m_notifier(std::make_unique<KMNotifier>())
{
    AddFeatures();
}

KMApp::~KMApp() = default;

bool KMApp::InitInstance()
{
    if (!KSApp::InitInstance())
        return false;
    if (m_commandLine.embedding) {
        m_frame = std::make_unique<KMMainFrame>();
        return Logon();
    }

    {
        KSSplashDialog splash;
        splash.show();
        m_frame = std::make_unique<KMMainFrame>();
        ShowMainWindow();
        splash.finish(m_frame.get());
    }
    if (!Logon())
        return false;

    KMOpenStartupWindows();
    for (const std::filesystem::path& file : m_commandLine.files)
        Documents().Open(file);
    KSTipDialog::ShowAtStartup(Program(), *m_frame);
    return true;
}

bool KMApp::Logon()
{
    if (!KSApp::Logon() || KDLogon(&Session().LogonInfo()) != KDResult::Ok)
        return false;

    const ui::WaitCursor wait;
    ReadDatasourceSettings();
    ApplyServiceSettings();
    RefreshCommonLists();
    m_notifier->Start();
    BroadcastUpdate(nullptr, KSUpdate::General, nullptr);
    SetStatus(AppTexts::Ready);
    return true;
}

bool KMApp::Logoff()
{
    if (!DisplayErrorMessage(KVIsLogon() ? KVLogoff() : KVResult::Ok) || !DisplayErrorMessage(KDLogoff()))
        return false;
    m_notifier->Stop();
    return KSApp::Logoff();
}

bool KMApp::ReadDatasourceSettings()
{
    if (!KSApp::ReadDatasourceSettings())
        return false;
    KMAddStandardQueries(Settings(), Session().Datasource());
    return true;
}

bool KMApp::ApplyServiceSettings()
{
    if (!KSApp::ApplyServiceSettings())
        return false;
    m_notifier->ApplySettings();
    return true;
}

bool KMApp::SaveSettings()
{
    KMNoteStartupWindows();
    return KSApp::SaveSettings();
}

bool KMApp::RunQuery(const KSQueryPtr& query, KSRecordList* results)
{
    // The caller's pointer may be the last one, in a list that a logon reads again.
    const KSQueryPtr running = query;
    if (Batch().IsOpen())
        return KSApp::RunQuery(running, results);

    KSRecordList own;
    KSRecordList& found = results ? *results : own;
    if (!KSApp::RunQuery(running, &found))
        return false;
    KMQueryListWindow::ShowResult(running, &found);
    return true;
}
