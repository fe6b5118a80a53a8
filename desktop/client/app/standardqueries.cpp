#include "desktop/client/app/standardqueries.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/settings/settings.h"
#include "platform/ui/profile.h"

namespace {

struct StandardQuery {
    const ui::Command& command;
    const char* title;
    KSQueryKind kind;
    bool atStartup = false;

    KSQueryPtr Make() const { return std::make_shared<KSQuery>(title, kind); }
};

constexpr StandardQuery StandardQueries[] = {
    {Cmd::FetchAllAccounts, "All Accounts", KSQueryKind::Accounts},
    {Cmd::FetchAllContacts, "All Contacts", KSQueryKind::Contacts},
    {Cmd::FetchAllIncidents, "All Incidents", KSQueryKind::Incidents, true},
    {Cmd::FetchAllProjects, "All Projects", KSQueryKind::Projects, true},
};

} // namespace

void KMAddStandardQueries(KSSettings& settings, const std::string& datasource)
{
    const bool firstUse = KMNoteFirstUse(datasource);
    for (const StandardQuery& standard : StandardQueries) {
        if (settings.Templates.Find(standard.title))
            continue;
        const KSQueryPtr query = standard.Make();
        query->RunAtStartup = firstUse && standard.atStartup;
        settings.Templates.Add(query);
    }
    settings.MarkStartupQueries(datasource);
    if (firstUse)
        settings.WriteDatasource(datasource);
}

bool KMNoteFirstUse(const std::string& datasource)
{
    ui::Profile used("UsedDatasources");
    if (used.Has(datasource))
        return false;
    used.Set(datasource, 1);
    return true;
}

void KMHandleStandardQueries(ui::CommandTarget& target)
{
    for (const StandardQuery& standard : StandardQueries) {
        target.Handle(standard.command, [&standard] {
            const KSQueryPtr saved = App().Settings().Templates.Find(standard.title);
            App().RunQuery(saved ? saved : standard.Make(), nullptr);
        });
    }
}
