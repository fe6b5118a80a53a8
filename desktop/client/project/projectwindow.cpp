#include "desktop/client/project/projectwindow.h"

#include "desktop/client/project/projectdocument.h"
#include "desktop/client/project/projectviews.h"
#include "desktop/framework/commands.h"

KMProjectFormWindow::KMProjectFormWindow(KMProjectDocument& document)
    : KMFormWindow(document, new KMProjectHeader(document), document.Pages())
{
    SetHelpTopic("projects");
    SetActionsMenu(
        {ui::Menu("&Account", {Cmd::AttachAccount, Cmd::DetachAccount, Cmd::LaunchAccount}),
         ui::Menu("&Projects", {Cmd::AttachProjects, Cmd::DetachProjects, Cmd::LaunchProjects}),
         ui::Menu("&Incidents", {Cmd::AttachIncidents, Cmd::DetachIncidents, Cmd::LaunchIncidents}),
         ui::Menu("&Versions", {Cmd::NewVersion, Cmd::DeleteVersions}), ui::Separator, Cmd::MoveProject});
}
