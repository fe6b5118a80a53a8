#include "desktop/framework/operations/relatedsets.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/operations/cacheupdates.h"
#include "engine/kordata.h"
#include "records/records.h"

namespace {

/// Lets `fetch` fill a list of new records, and hands the cache's records for them to `link`.
template <class List>
int ReadSet(KSEntity entity, auto fetch, auto link)
{
    List fetched;
    if (const int result = fetch(fetched); result != KEResult::Ok)
        return result;
    List cached;
    KSRecordList news;
    KSTakeIntoCache(entity, fetched, cached, &news);
    link(cached);
    if (!news.IsEmpty())
        App().Broadcast({news, KSUpdate::Fetched, entity, RecordBit::Row});
    return KEResult::Ok;
}

/// For links that the records on the other side store. One of those that has unsaved changes to its `parts`
/// knows better than the database whether it is linked.
template <class List>
void Relink(const List& linked, const List& stored, KSRecordBits parts, auto unlink, auto link)
{
    for (auto& record : linked) {
        if (!(record.GetState() & parts) && record.IsStored())
            unlink(record);
    }
    for (auto& record : stored) {
        if (!(record.GetState() & parts))
            link(record);
    }
}

} // namespace

int KSReadAccountContacts(KSAccount& account)
{
    return ReadSet<KSContactList>(
        KSEntity::Contact,
        [&](auto& list) { return KEFetchAccountContacts(&account, &list, nullptr, KEAccountSet::Contacts); },
        [&](const KSContactList& contacts) {
            account.RemoveAllContacts();
            account.AddContacts(contacts);
        });
}

int KSReadAccountProjects(KSAccount& account)
{
    return ReadSet<KSProjectList>(
        KSEntity::Project,
        [&](auto& list) { return KEFetchAccountProjects(&account, &list, nullptr, KEAccountSet::Projects); },
        [&](const KSProjectList& projects) {
            Relink(
                account.GetProjects(), projects, KSProject::Part::Account,
                [](KSProject& project) { project.UnlinkAccount(); },
                [&](KSProject& project) { project.SetAccount(account); });
        });
}

int KSReadContactAccounts(KSContact& contact)
{
    return ReadSet<KSAccountList>(
        KSEntity::Account,
        [&](auto& list) { return KEFetchContactAccounts(&contact, &list, nullptr, KEContactSet::Accounts); },
        [&](const KSAccountList& accounts) {
            Relink(
                contact.GetAccounts(), accounts, KSAccount::Part::Contacts,
                [&](KSAccount& account) { contact.RemoveAccount(account); },
                [&](KSAccount& account) { contact.AddAccount(account); });
        });
}

int KSReadContactIncidents(KSContact& contact)
{
    return ReadSet<KSIncidentList>(
        KSEntity::Incident,
        [&](auto& list) {
            return KEFetchContactIncidents(&contact, &list, nullptr, KEContactSet::Incidents);
        },
        [&](const KSIncidentList& incidents) {
            Relink(
                contact.GetIncidents(), incidents, KSIncident::Part::Contacts,
                [&](KSIncident& incident) { contact.RemoveIncident(incident); },
                [&](KSIncident& incident) { contact.AddIncident(incident); });
        });
}

int KSReadIncidentContacts(KSIncident& incident)
{
    return ReadSet<KSContactList>(
        KSEntity::Contact,
        [&](auto& list) {
            return KEFetchIncidentContacts(&incident, &list, nullptr, KEIncidentSet::Contacts);
        },
        [&](const KSContactList& contacts) {
            incident.RemoveAllContacts();
            incident.AddContacts(contacts);
        });
}

int KSReadRelatedIncidents(KSIncident& incident)
{
    KSRelationList relations;
    return ReadSet<KSIncidentList>(
        KSEntity::Incident,
        [&](auto& list) {
            return KEFetchIncidentIncidents(&incident, &list, nullptr, &relations, KEIncidentSet::Incidents);
        },
        [&](const KSIncidentList& related) {
            incident.RemoveAllRelatedIncidents();
            incident.AddRelatedIncidents(related, relations);
        });
}

// This set and the next are linked by the names in their records, as those enter the cache.
int KSReadProjectAccount(KSProject& project)
{
    if (project.AccountCode.empty())
        return KEResult::Ok;
    const int result = ReadSet<KSAccountList>(
        KSEntity::Account,
        [&](KSAccountList& list) {
            return KEFetchProjectAccount(&project, &list.AddNew(), nullptr,
                                         KEProjectSet::Account | KEFlag::Refresh);
        },
        [](const KSAccountList&) {});
    return result == KEResult::NotFound ? KEResult::Ok : result;
}

int KSReadProjectIncidents(KSProject& project)
{
    return ReadSet<KSIncidentList>(
        KSEntity::Incident,
        [&](auto& list) {
            return KEFetchProjectIncidents(&project, &list, nullptr, KEProjectSet::Incidents);
        },
        [](const KSIncidentList&) {});
}

int KSReadRelatedProjects(KSProject& project)
{
    KSRelationList relations;
    return ReadSet<KSProjectList>(
        KSEntity::Project,
        [&](auto& list) {
            return KEFetchProjectProjects(&project, &list, nullptr, &relations, KEProjectSet::Projects);
        },
        [&](const KSProjectList& related) {
            project.RemoveAllRelatedProjects();
            project.AddRelatedProjects(related, relations);
        });
}

int KSReadUserSecurity(KSUser& user)
{
    KSSecurityList entries;
    KSGroupList groups;
    const int result = KEFetchUserSecurity(
        &user, &entries, &groups, KEUserSet::Security | KEUserSet::WithoutGroup | KEFlag::AddToLookup);
    if (result == KEResult::Ok) {
        user.GetSecurity().DeleteAll();
        user.GetSecurity().TakeOverAll(entries);
    }
    return result;
}
