// KSApp's queries and searches.
#include "desktop/framework/app/app.h"

#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/settings/settings.h"
#include "platform/ui/messages.h"

namespace {

void BorrowTitle(KSQuery& query, const KSQueryArray& saved)
{
    for (const KSQueryPtr& candidate : saved) {
        if (candidate->Kind == query.Kind && candidate->Where.empty()) {
            query.Title = candidate->Title;
            return;
        }
    }
}

} // namespace

bool KSApp::RunQuery(const KSQueryPtr& query, KSRecordList* results)
{
    // The caller's pointer may be the last one, in a list that a logon reads again.
    const KSQueryPtr running = query;
    if (!CheckConnection())
        return false;
    if (running->Title.empty() && running->Where.empty())
        BorrowTitle(*running, Settings().Templates);
    Settings().LastQueryTitle = running->Title;
    BroadcastUpdate(nullptr, KSUpdate::QueryStarted, nullptr);

    const auto fetch = [&](KSEntity entity, KEFlags sets = 0) {
        KSRecordList found;
        if (!ModifyAll(entity, Cache().List(entity)) ||
            !FetchAll(entity, found, running->Where, KSFetch::Rows | sets))
            return false;
        if (results)
            results->Append(found);
        return true;
    };
    switch (running->Kind) {
    case KSQueryKind::Accounts:
        return fetch(KSEntity::Account);
    case KSQueryKind::Contacts:
        return fetch(KSEntity::Contact);
    case KSQueryKind::Incidents:
        return fetch(KSEntity::Incident);
    case KSQueryKind::Projects:
        return fetch(KSEntity::Project, KEProjectSet::Versions);
    case KSQueryKind::Groups:
        return fetch(KSEntity::Group);
    case KSQueryKind::Users:
        return RefreshCommonLists() && fetch(KSEntity::User);
    case KSQueryKind::Configuration:
    case KSQueryKind::Reports:
        return RefreshCommonLists();
    default:
        return false;
    }
}

bool KSApp::FindTextInLists(std::string_view text, KSRecordList& results)
{
    if (!CheckConnection())
        return false;
    const ui::WaitCursor wait;
    using enum KSEntity;
    for (const KSEntity entity : {Account, Contact, Incident, Project, Group, User})
        Cache().List(entity).CollectMatches(text, results);
    return true;
}
