// The data set's way into and out of the database.
#include "engine/dataset/dataset.h"

#include "engine/engine.h"
#include "engine/kordata.h"
#include "platform/core/guarded.h"
#include "platform/core/scopeexit.h"
#include "records/records.h"

#include <charconv>
#include <map>

namespace {

constexpr const char* EveryRow = "";

/// FetchAll and DeleteAll take one step for the configuration and one for each list.
constexpr std::size_t TableSteps = 10;

/// It holds under the caller's lock too: the whole database includes everybody's password.
void RequireAdministrator(KEDatabase&)
{
    if (!Engine().CurrentUser().Administrator)
        throw KEFailure{KEResult::NoRight};
}

/// Until the scope ends. Under the lock only, so that no other thread's change goes without its trigger.
auto TriggersOff()
{
    return core::ScopeExit([before = Engine().autoNotify.exchange(false)] { Engine().autoNotify = before; });
}

/// The notes of changes to incidents that now have other numbers follow them.
void RenumberIncidents(KEDatabase& database, KSNotifyList& notes,
                       const std::map<std::int32_t, std::int32_t>& renumbered)
{
    for (KSNotifyTrigger& note : notes) {
        if (note.Type != NotifyType::Incident)
            continue;
        const std::string& key = note.KeyValue;
        std::int32_t number = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
        if (error != std::errc() || end != key.data() + key.size())
            continue;
        const auto found = renumbered.find(number);
        if (found == renumbered.end())
            continue;
        // The incidents take their numbers back after a rollback, and so must the notes.
        database.OnRollback([held = KSRef<KSNotifyTrigger>(&note), before = std::string(key)] {
            if (held)
                held->KeyValue = before;
        });
        note.KeyValue = std::to_string(found->second);
    }
}

/// For incidents that get new numbers.
void RequireNumberedLinks(const KSIncidentList& incidents)
{
    // The number of an incident that is neither in this set nor stored names no incident once the set's
    // incidents have new ones: a link to it would join another incident, or none.
    for (const KSIncident& incident : incidents) {
        for (const KSIncident& related : incident.GetRelatedIncidents()) {
            if (!incidents.Contains(related) && !related.IsStored())
                throw KEFailure{DataSetResult::Damaged};
        }
    }
}

/// The sets that are written after the incidents themselves.
constexpr KEFlags LaterSets = KEIncidentSet::Incidents | KEIncidentSet::Documents;

/// Every link is written with the numbers that the incidents have now. A document is a row as the set has
/// it: the set comes from elsewhere, so its names are no paths on this machine, and its stored files are in
/// the store already.
void InsertLaterSets(const KSIncidentList& incidents)
{
    // The sets are part of each incident's insert, which has announced it already.
    const auto quiet = TriggersOff();
    for (KSIncident& incident : incidents) {
        if (!incident.GetRelatedIncidents().IsEmpty() || !incident.GetDocuments().IsEmpty())
            Check(KEInsertIncident(&incident, LaterSets | KEFlag::Restore));
    }
}

template <class Record>
int DeleteEveryRow(int (*remove)(Record*, const char*, KEFlags))
{
    Record none;
    return remove(&none, EveryRow, KEFlag::Row);
}

} // namespace

int KSDataSet::FetchAll()
{
    const auto step = [this](KSTag entity, const auto& fetch) {
        Check(OnPhase(entity, KSDataSetPhase::Fetching));
        Check(fetch());
        Check(CountProgress());
    };
    // In the order of their keys, so that the same data gives the same file on any database.
    const auto fetchList = [&](KSTag entity, auto fetch, auto& list, const char* selection) {
        step(entity, [&] { return fetch(&list, nullptr, selection, KEFlag::All); });
    };
    return Engine().ReadConsistently([&](KEDatabase&) {
        step(ChunkTag::Configuration,
             [this] { return KEFetchConfiguration(&Configuration, nullptr, KEFlag::All); });
        fetchList(ChunkTag::User, KEFetchUsers, Users, " ORDER BY UserID");
        fetchList(ChunkTag::Group, KEFetchGroups, Groups, " ORDER BY GroupID");
        fetchList(ChunkTag::Contact, KEFetchContacts, Contacts, " ORDER BY ContactID");
        fetchList(ChunkTag::Account, KEFetchAccounts, Accounts, " ORDER BY Code");
        fetchList(ChunkTag::Project, KEFetchProjects, Projects, " ORDER BY Name");
        fetchList(ChunkTag::Incident, KEFetchIncidents, Incidents, " ORDER BY IncidentID");
        fetchList(ChunkTag::Report, KEFetchReports, Reports, " ORDER BY Name");
        fetchList(NotificationTag, KEFetchNotifications, Notifications, nullptr);
        fetchList(NotificationTag, KEFetchNotificationTriggers, Triggers, nullptr);
    });
}

int KSDataSet::InsertAll()
{
    const bool restoring = !(Options & DataSetOption::NewRecords);
    const KEFlags flags = restoring ? KEFlag::All : KEFlag::All & ~KEFlag::Restore;
    const auto insertList = [&](KSTag entity, auto insert, const auto& list) {
        if (!list.IsEmpty())
            OnPhase(entity, KSDataSetPhase::Inserting);
        for (auto& record : list) {
            Check(insert(&record, flags));
            Check(CountProgress());
        }
    };
    std::map<std::int32_t, std::int32_t> renumbered;
    const auto insertIncident = [&](KSIncident* incident, KEFlags all) {
        const KSKeyNumber before = incident->IncidentID;
        const int result = KEInsertIncident(incident, all & ~LaterSets);
        if (result == KEResult::Ok && before != NullInt && before != incident->IncidentID)
            renumbered[before] = incident->IncidentID;
        return result;
    };
    return Engine().Write([&](KEDatabase& database) {
        if (restoring) {
            Check(OnPhase(ChunkTag::Configuration, KSDataSetPhase::Inserting));
            Check(KEInsertConfiguration(&Configuration, flags));
            Check(CountProgress());
        } else {
            RequireNumberedLinks(Incidents);
        }
        insertList(ChunkTag::Report, KEInsertReport, Reports);
        insertList(ChunkTag::Group, KEInsertGroup, Groups);
        insertList(ChunkTag::Contact, KEInsertContact, Contacts);
        insertList(ChunkTag::Account, KEInsertAccount, Accounts);
        insertList(ChunkTag::Project, KEInsertProject, Projects);
        // Their security entries need the projects.
        insertList(ChunkTag::User, KEInsertUser, Users);
        insertList(ChunkTag::Incident, insertIncident, Incidents);
        InsertLaterSets(Incidents);
        for (KSNotifyList* notes : {&Notifications, &Triggers})
            RenumberIncidents(database, *notes, renumbered);
        insertList(NotificationTag, KEInsertNotify, Notifications);
        insertList(NotificationTag, KEInsertNotifyTrigger, Triggers);
    });
}

int KSDataSet::DeleteAll()
{
    const auto deleteTable = [this](KSTag entity, auto remove) {
        Check(OnPhase(entity, KSDataSetPhase::Deleting));
        Check(DeleteEveryRow(remove));
        Check(CountProgress());
    };
    return Engine().Write([&](KEDatabase& database) {
        RequireAdministrator(database);
        deleteTable(NotificationTag, KEDeleteNotifyTrigger);
        deleteTable(NotificationTag, KEDeleteNotify);
        deleteTable(ChunkTag::Incident, KEDeleteIncident);
        deleteTable(ChunkTag::Project, KEDeleteProject);
        deleteTable(ChunkTag::Account, KEDeleteAccount);
        deleteTable(ChunkTag::Contact, KEDeleteContact);
        deleteTable(ChunkTag::User, KEDeleteUser);
        deleteTable(ChunkTag::Group, KEDeleteGroup);
        deleteTable(ChunkTag::Report, KEDeleteReport);
        deleteTable(ChunkTag::Configuration, KEDeleteConfiguration);
    });
}

int KSDataSet::ReplaceAll()
{
    return Engine().Write([this](KEDatabase&) {
        const auto quiet = TriggersOff();
        const bool keepConfiguration = Options & DataSetOption::NewRecords;
        if (keepConfiguration)
            Check(KEFetchConfiguration(&Configuration, nullptr, KEFlag::All));
        // Nobody could log on to a database without a configuration.
        if (Configuration.ConfigurationID == NullInt)
            throw KEFailure{DataSetResult::Damaged};
        Check(DeleteAll());
        if (keepConfiguration)
            Check(KEInsertConfiguration(&Configuration, KEFlag::All));
        Check(InsertAll());
    });
}

int KSDataSet::Load(const std::filesystem::path& file)
{
    if (const int result = Engine().Read(RequireAdministrator))
        return result;
    KESetAutoNotify(1);
    Clear();
    BeginStage(GetFileSize(file));
    if (const int result = Open(file))
        return result;
    if (Configuration.ConfigurationID == NullInt)
        return DataSetResult::Damaged;
    const KSUser* administrator = Users.FindByName(Configuration.AdministratorID);
    if (!administrator || administrator->IsLocked())
        return DataSetResult::NoAdministrator;

    Relink();
    BeginStage(m_progress + TableSteps + GetCount());
    return ReplaceAll();
}

int KSDataSet::Save(const std::filesystem::path& file)
{
    if (const int result = Engine().Read(RequireAdministrator))
        return result;
    // Before the fetching, which takes a while.
    if (const int result = CheckFile(file))
        return result;
    Clear();
    BeginStage(m_progress + TableSteps);
    if (const int result = FetchAll())
        return result;
    BeginStage(m_progress + GetCount());
    return Create(file);
}

int KELoadData(const char* path, int options)
{
    if (!path)
        return KEResult::NullArgument;
    return core::Guarded(KEResult::Failed, [&] { return KSDataSet(options).Load(path); });
}

int KESaveData(const char* path, int options)
{
    if (!path)
        return KEResult::NullArgument;
    return core::Guarded(KEResult::Failed, [&] { return KSDataSet(options).Save(path); });
}
