// KAApp's start, its logon and its commands.
#include "admin/app/consoleapp.h"

#include "admin/app/listwindows.h"
#include "admin/app/mainframe.h"
#include "admin/configuration/configurationsheet.h"
#include "admin/groups/groupdocument.h"
#include "admin/reports/reportdocument.h"
#include "admin/texts.h"
#include "admin/users/orphans.h"
#include "admin/users/passworddialogs.h"
#include "admin/users/userdocument.h"
#include "desktop/about/aboutdialog.h"
#include "desktop/about/splashdialog.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/operations/cacheupdates.h"
#include "desktop/framework/operations/questions.h"
#include "desktop/framework/settings/settings.h"
#include "desktop/framework/tips/tipdialog.h"
#include "platform/ui/application.h"
#include "platform/ui/documentmanager.h"
#include "platform/ui/usage.h"

namespace {

constexpr std::string_view UsageText = R"(Usage: korconsole [-Embedding] [FILE...]

The administrator's console of Korvane. After the logon it opens the groups,
users and report definitions saved in the files.

  -Embedding  log on for another program, and show nothing else
  --help      show this text

Qt's own options, such as -style NAME, are taken as well.
)";

} // namespace

int KAApp::Main(int argc, char** argv)
{
    if (const auto status = ui::CheckArguments(argc, argv,
                                               {.program = "korconsole",
                                                .text = UsageText,
                                                .options = KSCommandLine::Options,
                                                .operands = true}))
        return *status;
    const ui::Application application(argc, argv, "korconsole", ConsoleTexts::Product, Icons::Console);
    return KAApp(KSCommandLine::Parse(QCoreApplication::arguments().mid(1))).Run();
}

KAApp::KAApp(KSCommandLine commandLine)
    : KSInterchangeApp(KSWindowOwner::Administrator), m_commandLine(std::move(commandLine))
{
    Documents().AddTemplate(KAGroupDocument::MakeTemplate());
    Documents().AddTemplate(KAUserDocument::MakeTemplate());
    Documents().AddTemplate(KAReportDocument::MakeTemplate());
    HandleCommands();
}

KAApp::~KAApp() = default;

void KAApp::HandleCommands()
{
    KAHandleListWindows(*this);
    // Each of these reads or changes the data source.
    const std::pair<const ui::Command&, std::function<void()>> needingLogon[] = {
        {Cmd::NewUser, [this] { NewDocument(KSEntity::User); }},
        {Cmd::NewGroup, [this] { NewDocument(KSEntity::Group); }},
        {Cmd::NewReport, [this] { NewDocument(KSEntity::Report); }},
        {Cmd::Import, [this] { Import(); }},
        {Cmd::Export, [this] { Export(); }},
        {Cmd::Configure, [this] { KAConfigurationPSheet(Cache().Configuration).Run(); }},
        {Cmd::DumpDatasource, [this] { Dump(); }},
        {Cmd::LoadDatasource, [this] { Load(); }},
    };
    for (const auto& [command, run] : needingLogon)
        Handle(command, run).When([this] { return Session().IsLoggedOn(); });
    Handle(Cmd::TipOfTheDay, [this] { KSTipDialog(Program()).Run(); });
    Handle(Cmd::About, [] { KSAboutDialog().Run(); });
}

bool KAApp::InitInstance()
{
    if (!KSApp::InitInstance())
        return false;
    m_frame = std::make_unique<KAMainFrame>();
    if (m_commandLine.embedding)
        return Logon();

    {
        KSSplashDialog splash;
        splash.show();
        ShowMainWindow();
        splash.finish(m_frame.get());
    }
    if (!Logon())
        return false;

    KAOpenStartupWindows();
    for (const std::filesystem::path& file : m_commandLine.files)
        Documents().Open(file);
    KSTipDialog::ShowAtStartup(Program(), *m_frame);
    return true;
}

bool KAApp::Logon()
{
    if (!KSApp::Logon())
        return false;
    ReadDatasourceSettings();
    ApplyServiceSettings();
    // The details of the projects are all of the incidents.
    Settings().Prompts &= ~KSPrompt::FetchDetail;
    return FetchLists();
}

bool KAApp::Logoff()
{
    const bool loggedOff = KSInterchangeApp::Logoff();
    if (!Session().IsLoggedOn())
        DropRecords();
    return loggedOff;
}

bool KAApp::FetchLists()
{
    const auto fetch = [this] {
        const KSBatch batch;
        return RefreshCommonLists() && DisplayErrorMessage(KSMirrorTable(KSEntity::Project)) &&
               DisplayErrorMessage(KSMirrorTable(KSEntity::Group)) &&
               FetchAll(KSEntity::User, Cache().Users, {}, KEUserSet::Security) &&
               KARemoveOrphanedEntries(Cache().Users);
    };
    const bool fetched = fetch();
    BroadcastUpdate(nullptr, KSUpdate::Refresh, nullptr);
    return fetched;
}

bool KAApp::SaveSettings()
{
    KANoteStartupWindows();
    return KSApp::SaveSettings();
}

void KAApp::OnRecordDeleted(KSRecord& record)
{
    KSApp::OnRecordDeleted(record);
    KAForgetEntriesOf(record, Cache().Users);
}

bool KAApp::ChangePassword(KSUser& user)
{
    KSUser entered;
    entered.UserID = user.UserID;
    if (!KSConnectFor(user) || !KAChangePasswordDialog(entered).Run())
        return false;
    // Storing a user writes the security entries as well, so they must be those of the data source.
    const std::string id = user.UserID;
    if (user.IsStored() && user.GetState() == 0 && !App().Refresh(user)) {
        ui::ShowError(ConsoleTexts::UserNotRead(id));
        return false;
    }

    const KSRecordBits state = user.GetState();
    std::swap(user.Password, entered.Password);
    user.SetState(RecordBit::Row);
    if (App().Modify(user))
        return true;
    user.Password = entered.Password;
    user.RestoreWords(user.GetFlags(), state);
    return false;
}
