// Inserting, modifying and deleting incidents.
#include "engine/operations/incident.h"

#include "engine/operations/keys.h"
#include "engine/rows/incidenttables.h"
#include "platform/core/fileguard.h"
#include "records/incident.h"
#include "records/user.h"
#include "services/attachments/korfiles.h"

namespace {

using Part = KSIncident::Part;

struct AttachedSet {
    KEFlags flag;
    KSRecordBits part;
    const KESetTable& table;
    const KSRecordList& (*members)(const KSIncident&);
};

const AttachedSet AttachedSets[] = {
    {KEIncidentSet::Documents, Part::Documents, KEIncidentDocument,
     [](const KSIncident& incident) -> const KSRecordList& { return incident.GetDocuments(); }},
    {KEIncidentSet::Sources, Part::Sources, KEIncidentSource,
     [](const KSIncident& incident) -> const KSRecordList& { return incident.GetSources(); }},
    {KEIncidentSet::Incidents, Part::RelatedIncidents, KEIncidentIncident,
     [](const KSIncident& incident) -> const KSRecordList& { return incident.GetRelatedIncidents(); }},
    {KEIncidentSet::Contacts, Part::Contacts, KEIncidentContact,
     [](const KSIncident& incident) -> const KSRecordList& { return incident.GetContacts(); }},
};

void MarkChanged(KEDatabase& database, KSIncident& incident, KSTime now)
{
    SetUndoably(database, incident, &KSIncident::ChangeDate, now);
    SetUndoably(database, incident, &KSIncident::ChangeID, Engine().CurrentUser().UserID);
}

/// An imported incident keeps what it says of its past.
void MarkStarted(KEDatabase& database, KSIncident& incident)
{
    const KSTime now = database.Now();
    const bool imported = incident.GetState() & RecordBit::Imported;
    if (!imported || incident.StartDate == NullTime)
        SetUndoably(database, incident, &KSIncident::StartDate, now);
    if (!incident.AssignID.empty() && (!imported || incident.AssignDate == NullTime))
        SetUndoably(database, incident, &KSIncident::AssignDate, now);
    if (!imported || incident.ChangeDate == NullTime)
        SetUndoably(database, incident, &KSIncident::ChangeDate, now);
    if (!imported || incident.ChangeID.empty())
        SetUndoably(database, incident, &KSIncident::ChangeID, Engine().CurrentUser().UserID);
}

void AppendHistory(KEDatabase& database, KSIncident& incident)
{
    KEIncidentHistory.Insert(database, incident);
    MarkStored(incident, Part::History);
}

void RestoreHistory(KEDatabase& database, KSIncident& incident)
{
    for (KSIncident& snapshot : incident.GetHistoryRecords()) {
        snapshot.IncidentID = incident.IncidentID;
        KEIncidentHistory.Insert(database, snapshot);
    }
    MarkStored(incident, Part::History);
}

/// A file stays in the store if the transaction fails, and its document keeps the id for the next try.
void StoreNewDocuments(const KSIncident& incident)
{
    for (KSAttachedDocument& document : incident.GetDocuments()) {
        // A name that came from the database must not be taken for a path on this machine.
        if (!document.DocumentID.empty() || document.IsStored())
            continue;
        // Refused here, for the store would tell the reason while this holds the database.
        const std::filesystem::path file = document.Name.c_str();
        if (const core::FileRefusal refusal = core::RefusalFor(file); refusal != core::FileRefusal::None)
            throw KEFailure{KDInsertRefusal(refusal), core::RefusalText(refusal, file)};
        Check(KDInsertDocument(&document, 0));
    }
}

/// `write` is KESetTable's Insert or Rewrite.
void WriteSets(KEDatabase& database, KSIncident& incident, KEFlags flags, decltype(&KESetTable::Insert) write)
{
    if ((flags & KEIncidentSet::Documents) && !(flags & KEFlag::Restore))
        StoreNewDocuments(incident);
    const odbc::Value id = incident.IncidentID == NullInt ? odbc::Value() : std::int32_t(incident.IncidentID);
    for (const AttachedSet& set : AttachedSets) {
        if (!(flags & set.flag))
            continue;
        const KSRelationList* relations =
            set.flag == KEIncidentSet::Incidents ? &incident.GetRelations() : nullptr;
        (set.table.*write)(database, incident, set.part, {id, set.members(incident), relations});
    }
}

} // namespace

void DeleteIncidentSets(KEDatabase& database, const KESelection& incidents, KEFlags sets)
{
    const KESelection theirs = Naming("IncidentID", KEIncident, "IncidentID", incidents);
    for (const AttachedSet& set : AttachedSets) {
        if (sets & set.flag)
            set.table.Delete(database, theirs);
    }
    if (sets & KEIncidentSet::Incidents)
        KEIncidentIncident.Delete(database, Naming("RelatedIncidentID", KEIncident, "IncidentID", incidents));
    if (sets & KEIncidentSet::History)
        KEIncidentHistory.Delete(database, theirs);
}

int KEInsertIncident(KSIncident* incident, KEFlags flags)
{
    return Write(KEIncident, incident, Action::Insert, {}, flags, [&](KEDatabase& database) {
        const bool restoring = flags & KEFlag::Restore;
        if (flags & KEFlag::OwnRow) {
            AssignId(database, KEIncident, *incident, &KSIncident::IncidentID, KECounter::IncidentId, flags);
            if (!restoring)
                MarkStarted(database, *incident);
            InsertRow(database, KEIncident, *incident);
        }
        if (flags & KEIncidentSet::History)
            restoring ? RestoreHistory(database, *incident) : AppendHistory(database, *incident);
        WriteSets(database, *incident, flags, &KESetTable::Insert);
    });
}

int KEModifyIncident(KSIncident* incident, const char* selection, KEFlags flags)
{
    // Every change is dated in the incident's row, so every change has to pass the stamp test.
    return Write(
        KEIncident, incident, Action::Modify, selection, flags | KEFlag::Row, [&](KEDatabase& database) {
            TakeStoredId(database, KEIncident, "IncidentID", *incident, &KSIncident::IncidentID, selection);
            MarkChanged(database, *incident, database.Now());
            // History and sets under the record's own number would belong to no row that the caller chose.
            if (!ModifyRow(database, KEIncident, *incident, selection))
                return;
            if (flags & KEIncidentSet::History)
                AppendHistory(database, *incident);
            WriteSets(database, *incident, flags, &KESetTable::Rewrite);
        });
}

int KEDeleteIncident(KSIncident* incident, const char* selection, KEFlags flags)
{
    return Write(KEIncident, incident, Action::Delete, selection, flags, [&](KEDatabase& database) {
        // The history goes only with the incident itself.
        const KEFlags sets = flags & KEFlag::OwnRow ? KEFlag::Sets : flags & ~KEIncidentSet::History;
        DeleteIncidentSets(database, KESelection(selection).Or(KEIncident.ByKey(*incident)), sets);
        for (const AttachedSet& set : AttachedSets) {
            if (sets & set.flag)
                incident->SetFlags(set.part);
        }
        if (flags & KEFlag::OwnRow) {
            incident->SetFlags(Part::History);
            DeleteRow(database, KEIncident, *incident, selection);
        }
    });
}
