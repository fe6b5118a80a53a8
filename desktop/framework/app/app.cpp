// KSApp's start, its end and its commands.
#include "desktop/framework/app/app.h"

#include "desktop/errors/databasemessage.h"
#include "desktop/errors/waitdialog.h"
#include "desktop/framework/app/newrecords.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/documents/document.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/reports/printsetupdialog.h"
#include "desktop/framework/settings/settings.h"
#include "desktop/framework/windows/mainframe.h"
#include "platform/core/scopeexit.h"
#include "platform/ui/document.h"
#include "platform/ui/documentmanager.h"
#include "platform/ui/messages.h"

#include <QApplication>

#include <algorithm>
#include <cassert>

namespace {
KSApp* application = nullptr;
}

KSApp& App()
{
    assert(application);
    return *application;
}

KSApp::KSApp(KSWindowOwner program)
    : m_program(program),
      m_settings(std::make_unique<KSSettings>()),
      m_session(std::make_unique<KSSession>(
          program == KSWindowOwner::Administrator ? KSLogonRole::Administrator : KSLogonRole::User)),
      m_cache(std::make_unique<KSRecordCache>()),
      m_batch(std::make_unique<KSBatchState>(*m_settings)),
      m_documents(std::make_unique<ui::DocumentManager>())
{
    assert(!application);
    application = this;

    Handle(Cmd::Logon, [this] { Logon(); }).When([this] { return !Session().IsLoggedOn(); });
    // The next logon may be to another data source, where these changes could no longer be stored.
    Handle(Cmd::Logoff, [this] {
        if (OfferToStoreAll())
            Logoff();
    }).When([this] { return Session().IsLoggedOn(); });
    Handle(Cmd::PrintGraph, [this] { PrintReport(); });
    Handle(Cmd::PrintSetup, [] { KSPrintSetupDialog().Run(); });
    Handle(Cmd::Import, [this] { Import(); });
    Handle(Cmd::Export, [this] { Export(); });
    Handle(Cmd::CloseAll, [this] { CloseAllWindows(); }).When([this] { return CanCloseAllWindows(); });

    const std::pair<const ui::Command&, KSEntity> newCommands[] = {
        {Cmd::NewAccount, KSEntity::Account},   {Cmd::NewContact, KSEntity::Contact},
        {Cmd::NewIncident, KSEntity::Incident}, {Cmd::NewProject, KSEntity::Project},
        {Cmd::NewGroup, KSEntity::Group},       {Cmd::NewUser, KSEntity::User},
        {Cmd::NewReport, KSEntity::Report}};
    for (const auto& [command, entity] : newCommands) {
        Handle(command, [this, entity = entity] {
            if (entity != KSEntity::Project || HasRoomForNewProject())
                NewDocument(entity);
        }).When([this, entity = entity] {
            return Documents().FindTemplate(KSDocumentType(entity)) != nullptr;
        });
    }
}

KSApp::~KSApp()
{
    m_documents.reset();
    application = nullptr;
}

int KSApp::Run()
{
    const int status = InitInstance() ? QApplication::exec() : EXIT_FAILURE;
    ExitInstance();
    return status;
}

bool KSApp::InitInstance()
{
    InstallDatabaseMessageHandler();
    InstallWaitDialog();
    KSSettings::CreateDefaultSection();
    Session().SetLast(Settings().ReadApplication(Session().Role()));
    return true;
}

void KSApp::ExitInstance()
{
    Logoff();
    RemoveWaitDialog();
    RemoveDatabaseMessageHandler();
}

void KSApp::ShowMainWindow() const
{
    ui::MainWindow* window = ui::MainWindow::Current();
    if (Settings().ViewOptions & KSViewOption::Maximised)
        window->showMaximized();
    else
        window->show();
}

bool KSApp::SaveAllModified()
{
    return OfferToStoreAll() && SaveSettings();
}

bool KSApp::OfferToStoreAll()
{
    for (ui::Document* open : Documents().Documents()) {
        auto* document = dynamic_cast<KSDocument*>(open);
        if (!(document ? document->SaveViewsOrDiscard() : open->SaveViews()))
            return false;
        if (document && !document->GetRecord())
            document->Close();
    }

    int& prompts = Settings().Prompts;
    const core::ScopeExit restorePrompts([&prompts, before = prompts] { prompts = before; });
    prompts |= KSPrompt::OnStore;

    // What others refer to comes first.
    using enum KSEntity;
    const KSBatch batch;
    return std::ranges::all_of(std::array{Group, User, Report, Contact, Account, Project, Incident},
                               [this](KSEntity entity) { return ModifyAll(entity, Cache().List(entity)); });
}

bool KSApp::SaveSettings()
{
    const ui::MainWindow* window = ui::MainWindow::Current();
    Settings().ViewOptions =
        KSViewOption::Saved | (window && window->isMaximized() ? KSViewOption::Maximised : 0);
    if (!Session().Datasource().empty())
        Settings().WriteWindowStates(Session().Datasource());
    return true;
}

void KSApp::SetStatus(const QString& text) const
{
    if (KSMainFrame* frame = KSMainFrame::Current(); frame && !Quiet)
        frame->SetStatus(text);
}
