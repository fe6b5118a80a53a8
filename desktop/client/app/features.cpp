// The desktop client's kinds of document and the commands of its application object, a line for each.
// Where a command stands in the menus is said in mainframe.cpp.
#include "desktop/client/app/clientapp.h"

#include "desktop/about/aboutdialog.h"
#include "desktop/client/account/accountdocument.h"
#include "desktop/client/app/namedwindows.h"
#include "desktop/client/app/standardqueries.h"
#include "desktop/client/contact/contactdocument.h"
#include "desktop/client/incident/incidentdocument.h"
#include "desktop/client/project/projectdocument.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/preferences/preferencesheet.h"
#include "desktop/framework/tips/tipdialog.h"
#include "desktop/interchange/query/querycommands.h"
#include "desktop/interchange/query/querylistwindow.h"
#include "platform/ui/documentmanager.h"

namespace {

std::vector<KSQueryPtr> QueriesOnShow()
{
    std::vector<KSQueryPtr> queries;
    for (const KMQueryListWindow* window : KMQueryListWindow::All())
        queries.push_back(window->Query());
    return queries;
}

} // namespace

void KMApp::AddFeatures()
{
    // Documents, in the order in which File > New offers them: incident, project, contact, account.
    Documents().AddTemplate(KMIncidentDocument::MakeTemplate());
    Documents().AddTemplate(KMProjectDocument::MakeTemplate());
    Documents().AddTemplate(KMContactDocument::MakeTemplate());
    Documents().AddTemplate(KMAccountDocument::MakeTemplate());

    // Windows
    KMHandleNamedWindows(*this);

    // Queries
    KMHandleStandardQueries(*this);
    Handle(Cmd::BuildQuery, KSBuildAndExecuteQuery);

    // Dialogs
    Handle(Cmd::Preferences, [] { KSEditPreferences(QueriesOnShow()); });
    Handle(Cmd::TipOfTheDay, [this] { KSTipDialog(Program()).Run(); });
    Handle(Cmd::About, [] { KSAboutDialog().Run(); });
}
