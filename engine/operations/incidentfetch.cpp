// Fetching incidents and their sets.
#include "engine/operations/fetchedset.h"
#include "engine/rows/customertables.h"
#include "engine/rows/incidenttables.h"
#include "engine/rows/usertables.h"
#include "records/contact.h"
#include "records/incident.h"

#include <algorithm>
#include <span>

namespace {

using Part = KSIncident::Part;
using Incidents = std::span<KSIncident* const>;

/// Reading the rows of this many incidents that nobody asked for is quicker than another statement.
constexpr std::int64_t WidestGap = 8;

/// How one set is selected, for a range of incident ids.
struct SetQuery {
    const KETable& table;
    std::string ownerColumn;
    std::string order;
    std::string joinedTable;
    std::string joinCondition;
    std::string extraColumns;

    /// Each row has its incident's id after the extra columns.
    std::int32_t OwnerOf(const odbc::Row& row) const
    {
        return row[table.ColumnCount() + std::ranges::count(extraColumns, ',')].Integer().value();
    }

    void Run(KEDatabase& database, std::int32_t first, std::int32_t last, const odbc::RowHandler& onRow) const
    {
        const std::string range = ownerColumn + " BETWEEN ? AND ? ORDER BY " + ownerColumn + "," + order;
        const KESelection selection = joinedTable.empty()
                                          ? Where(range, first, last)
                                          : Join(joinedTable, joinCondition + " AND " + range, first, last);
        table.Select(database, selection, onRow, extraColumns + "," + ownerColumn);
    }
};

SetQuery HistoryQuery()
{
    return {KEIncidentSnapshot, "Incident_History.IncidentID", "Entry", "Incident",
            "Incident.IncidentID = Incident_History.IncidentID"};
}

SetQuery RelatedQuery()
{
    return {KEIncident,           "Incident_Incidents.IncidentID",           "RelatedIncidentID",
            "Incident_Incidents", "Incident.IncidentID = RelatedIncidentID", ",RelatedType"};
}

SetQuery ContactQuery()
{
    return {KEContact, "IncidentID", "Contact.ContactID", "Incident_Contacts",
            "Contact.ContactID = Incident_Contacts.ContactID"};
}

/// Of incidents in the order of their ids, those at the start that one statement should serve.
Incidents FirstRun(Incidents incidents)
{
    const auto last =
        std::ranges::adjacent_find(incidents, [](const KSIncident* one, const KSIncident* next) {
            const std::int64_t gap = std::int64_t{next->IncidentID} - one->IncidentID;
            return gap == 0 || gap > WidestGap;
        });
    return last == incidents.end() ? incidents : Incidents(incidents.begin(), last + 1);
}

/// Calls `take` with each row of an incident's set and then `finish`, one incident after the other.
void ReadSet(KEDatabase& database, Incidents incidents, const SetQuery& query, KSRecordBits part,
             const std::function<void(KEFetchedSet&, KSIncident&, const odbc::Row&)>& take,
             const std::function<void(KEFetchedSet&, KSIncident&)>& finish)
{
    KEFetchedSet fetched(database, query.table);
    while (!incidents.empty()) {
        Incidents run = FirstRun(incidents);
        incidents = incidents.subspan(run.size());
        const auto finishBefore = [&](std::int64_t id) {
            for (; !run.empty() && run.front()->IncidentID < id; run = run.subspan(1)) {
                finish(fetched, *run.front());
                MarkStored(*run.front(), part);
            }
        };
        query.Run(database, run.front()->IncidentID, run.back()->IncidentID, [&](const odbc::Row& row) {
            const std::int32_t id = query.OwnerOf(row);
            finishBefore(id);
            if (run.front()->IncidentID == id)
                take(fetched, *run.front(), row);
        });
        finishBefore(INT64_MAX);
    }
}

/// Documents or sources.
void ReadAttachments(KEDatabase& database, Incidents incidents, const KETable& table, KSRecordBits part,
                     auto listOf, KEFlags flags)
{
    ReadSet(
        database, incidents, {table, "IncidentID", "Entry"}, part,
        [&](KEFetchedSet& fetched, KSIncident& incident, const odbc::Row& row) {
            fetched.Take(row, (incident.*listOf)(), flags);
        },
        [&](KEFetchedSet& fetched, KSIncident& incident) { fetched.Replace((incident.*listOf)()); });
}

void ReadHistory(KEDatabase& database, Incidents incidents)
{
    // History records all have their incident's key, so none that is held can be matched to a row.
    const KSRecordList none;
    ReadSet(
        database, incidents, HistoryQuery(), Part::History,
        [&](KEFetchedSet& fetched, KSIncident&, const odbc::Row& row) { fetched.Take(row, none, 0); },
        [](KEFetchedSet& fetched, KSIncident& incident) { fetched.Replace(incident.GetHistoryRecords()); });
}

void ReadRelated(KEDatabase& database, Incidents incidents, KSIncidentList* lookup, KEFlags flags)
{
    ReadSet(
        database, incidents, RelatedQuery(), Part::RelatedIncidents,
        [&](KEFetchedSet& fetched, KSIncident&, const odbc::Row& row) {
            fetched.TakeRelated(row, lookup, flags);
        },
        [](KEFetchedSet& fetched, KSIncident& incident) {
            incident.RemoveAllRelatedIncidents();
            fetched.Link<KSIncident>(incident, [&](KSIncident& related, const std::string& type) {
                incident.AddRelatedIncident(related, type);
            });
        });
}

void ReadContacts(KEDatabase& database, Incidents incidents, KEFlags flags)
{
    ReadSet(
        database, incidents, ContactQuery(), Part::Contacts,
        [&](KEFetchedSet& fetched, KSIncident& incident, const odbc::Row& row) {
            fetched.Take(row, incident.GetContacts(), flags);
        },
        [](KEFetchedSet& fetched, KSIncident& incident) { fetched.LinkContacts(incident); });
}

void ReadSets(KEDatabase& database, std::vector<KSIncident*> incidents, KSIncidentList* lookup, KEFlags flags)
{
    std::ranges::sort(incidents, {},
                      [](const KSIncident* incident) -> std::int32_t { return incident->IncidentID; });
    if (flags & KEIncidentSet::History)
        ReadHistory(database, incidents);
    if (flags & KEIncidentSet::Documents)
        ReadAttachments(database, incidents, KEDocument, Part::Documents, &KSIncident::GetDocuments, flags);
    if (flags & KEIncidentSet::Sources)
        ReadAttachments(database, incidents, KESource, Part::Sources, &KSIncident::GetSources, flags);
    if (flags & KEIncidentSet::Incidents)
        ReadRelated(database, incidents, lookup, flags);
    if (flags & KEIncidentSet::Contacts)
        ReadContacts(database, incidents, flags);
}

} // namespace

int KEFetchIncident(KSIncident* incident, KSIncidentList* lookup, const char* selection, KEFlags flags)
{
    return Read({incident}, [&](KEDatabase& database) {
        if (FetchRowBeforeSets(database, KEIncident, *incident, lookup, selection, flags))
            ReadSets(database, {incident}, lookup, flags);
    });
}

int KEFetchIncidents(KSIncidentList* list, KSIncidentList* lookup, const char* selection, KEFlags flags)
{
    return Read({list}, [&](KEDatabase& database) {
        if (flags & KEFlag::OwnRow)
            FetchRows(database, KEIncident, *list, lookup, selection, flags);
        if (!(flags & KEFlag::Sets))
            return;
        std::vector<KSIncident*> incidents;
        for (KSIncident& incident : *list)
            incidents.push_back(&incident);
        ReadSets(database, std::move(incidents), lookup, flags);
    });
}

int KEFetchIncidentContacts(KSIncident* incident, KSContactList* list, KSContactList* lookup, KEFlags flags)
{
    return KESetFetch{KEIncidentSet::Contacts, Part::Contacts, KEContact}(incident, list, lookup, flags, [&] {
        return Join(
            "Incident_Contacts",
            "Contact.ContactID = Incident_Contacts.ContactID AND IncidentID = ? ORDER BY Contact.ContactID",
            std::int32_t(incident->IncidentID));
    });
}

int KEFetchIncidentUsers(KSIncident* incident, KSUserList* list, KSUserList* lookup, KEFlags flags)
{
    return KESetFetch{KEIncidentSet::Users, Part::Users, KEIncidentUser}(
        incident, list, lookup, flags, [&] { return KEIncident.ByKey(*incident); });
}

int KEFetchIncidentIncidents(KSIncident* incident, KSIncidentList* list, KSIncidentList* lookup,
                             KSRelationList* relations, KEFlags flags)
{
    return Read({incident, list, relations}, [&](KEDatabase& database) {
        if (!(flags & KEIncidentSet::Incidents))
            return;
        KERowReader reader(database, KEIncident);
        RelatedQuery().Run(database, incident->IncidentID, incident->IncidentID, [&](const odbc::Row& row) {
            TakeRelated(reader, KEIncident, row, {.list = list, .lookup = lookup, .flags = flags},
                        *relations);
        });
        MarkStored(*incident, Part::RelatedIncidents);
    });
}
