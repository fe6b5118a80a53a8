#include "admin/app/listwindows.h"

#include "admin/app/consoleapp.h"
#include "admin/texts.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/lists/entitylists.h"
#include "desktop/framework/texts.h"
#include "desktop/framework/windows/namedwindows.h"
#include "desktop/framework/windows/startupwindows.h"
#include "desktop/interchange/query/listprint.h"
#include "desktop/interchange/transfer/listexport.h"
#include "records/user.h"

namespace {

const KSNamedWindow Projects = KSNamedWindow::Of<KAProjectListWindow>(Cmd::WindowProjects, Texts::Projects);
const KSNamedWindow Groups = KSNamedWindow::Of<KAGroupListWindow>(Cmd::WindowGroups, Texts::Groups);
const KSNamedWindow Users = KSNamedWindow::Of<KAUserListWindow>(Cmd::WindowUsers, Texts::Users);
const KSNamedWindow Reports =
    KSNamedWindow::Of<KAReportListWindow>(Cmd::WindowReports, ConsoleTexts::Reports);

constexpr const KSNamedWindow* ListWindows[] = {&Projects, &Groups, &Users, &Reports};

void SortByName(KSNodeList& list)
{
    list.SortBy({{0}});
    list.SelectItem(0);
}

} // namespace

KAProjectListWindow::KAProjectListWindow(const QString& title)
    : KSListWindow(new KSProjectNodeList, title, &App().Cache().Projects)
{
    SetHelpTopic("console");
    SortByName(List());
    // Projects are edited in the desktop client.
    Disable(Cmd::OpenSelection);
}

KAGroupListWindow::KAGroupListWindow(const QString& title)
    : KSListWindow(new KSGroupNodeList, title, &App().Cache().Groups)
{
    SetHelpTopic("groups");
    SortByName(List());
    KSAddPrintCommands(*this, KSEntity::Group);
    KSAddExportCommand(*this, KSEntity::Group);
}

KAUserListWindow::KAUserListWindow(const QString& title)
    : KSListWindow(new KSUserNodeList, title, &App().Cache().Users)
{
    SetHelpTopic("users");
    SortByName(List());
    KSAddPrintCommands(*this, KSEntity::User);
    KSAddExportCommand(*this, KSEntity::User);
    Handle(Cmd::ChangePassword, [this] {
        KAApp::ChangePassword(List().GetSelectedNode()->As<KSUser>());
    }).When([this] { return List().HasSelection(); });
    SetActionsMenu({Cmd::OpenSelection, Cmd::ChangePassword});
}

KAReportListWindow::KAReportListWindow(const QString& title)
    : KSListWindow(new KSReportNodeList, title, &App().Cache().Reports)
{
    SetHelpTopic("reportdefinitions");
    SortByName(List());
}

void KAHandleListWindows(ui::CommandTarget& target)
{
    for (const KSNamedWindow* named : ListWindows) {
        // A logged-off console has no records to list.
        target.Handle(named->command, [named] { named->Show(); })
            .When([] { return App().Session().IsLoggedOn(); })
            .CheckedWhen([named] { return named->FindOpen() != nullptr; });
    }
}

void KANoteStartupWindows()
{
    KSNoteStartupWindows([](const ui::ChildWindow& window) -> KSWindowState {
        for (const KSNamedWindow* named : ListWindows) {
            if (named->Is(window))
                return {std::string(named->title.View())};
        }
        return {};
    });
}

void KAOpenStartupWindows()
{
    KSOpenStartupWindows(Groups.title, Users.title, [](const KSWindowState& state) {
        for (const KSNamedWindow* named : {&Groups, &Users}) {
            if ((state.Kind & KSWindowKind::Named) && state.HasName(named->title.View())) {
                named->Show();
                return true;
            }
        }
        return false;
    });
}
