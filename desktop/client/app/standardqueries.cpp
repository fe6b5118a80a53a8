#include "desktop/client/app/standardqueries.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/settings/settings.h"

namespace {

struct StandardQuery {
    const ui::Command& command;
    const char* title;
    KSQueryKind kind;

    KSQueryPtr Make() const { return std::make_shared<KSQuery>(title, kind); }
};

constexpr StandardQuery StandardQueries[] = {
    {Cmd::FetchAllAccounts, "All Accounts", KSQueryKind::Accounts},
    {Cmd::FetchAllContacts, "All Contacts", KSQueryKind::Contacts},
    {Cmd::FetchAllIncidents, "All Incidents", KSQueryKind::Incidents},
    {Cmd::FetchAllProjects, "All Projects", KSQueryKind::Projects},
};

} // namespace

void KMAddStandardQueries(KSQueryArray& saved)
{
    for (const StandardQuery& standard : StandardQueries) {
        if (!saved.Find(standard.title))
            saved.Add(standard.Make());
    }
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
