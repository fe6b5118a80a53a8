// Inserting, modifying and deleting incidents.
#include "engine/operations/incident.h"

#include "engine/operations/keys.h"
#include "engine/rows/incidenttables.h"
#include "platform/core/fileguard.h"
#include "records/incident.h"
#include "records/user.h"
#include "services/attachments/korfiles.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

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

/// The files of an incident's new documents, copied into the store before the operation takes the database,
/// as every other user's save would wait for as long as a large file takes to copy. Until the transaction
/// that writes their rows names them, in the writers' turn, they are arriving copies that nobody else sees or
/// takes up. A copy that no committed row names leaves the store again, and its document names the user's
/// file once more, for the next try.
///
/// The life of each file, which the steps below rely on:
///
/// | state     | reached                                 | seen by           | a kill leaves | a rollback   |
/// |-----------|-----------------------------------------|-------------------|---------------|--------------|
/// | arriving  | copied in before the database is taken  | nobody (1)        | a hidden copy | removes it   |
/// |           | (the constructor)                       |                   | (2)           |              |
/// | named     | given its id in the writers' turn,      | whoever lists the | a stored file | withdraws it |
/// |           | before its row is written (HandOver) (3)| store (4)         | for the purge | (5)          |
/// | committed | its row is committed                    | everyone          | the document  | -            |
/// | withdrawn | removed in a writers' turn of its own   | nobody            | -             | -            |
/// |           | (Withdraw) (5)                          |                   |               |              |
///
/// 1. No query, fetch, purge or other save takes up an arriving copy. Its bytes are on the disk before it is
///    named, and its hidden name need not outlast a crash, which takes the save with it.
/// 2. The first store use of a process sweeps it away once it is a day old.
/// 3. The id outlasts a power failure before the row is written: the one sync that the turn waits for. Where
///    a stored file has the same name and bytes already, the copy goes and that file is taken up instead.
/// 4. No committed row names it yet, and no other save names a copy in this turn.
/// 5. Only a new file, and only where no committed row names it once the rollback is over: one that another
///    save has named and committed since stays. Where that turn cannot be had, it stays for the purge.
class NewDocuments {
public:
    NewDocuments(const KSIncident& incident, KEFlags flags)
    {
        if (!(flags & KEIncidentSet::Documents) || (flags & KEFlag::Restore))
            return;
        for (KSAttachedDocument& document : incident.GetDocuments()) {
            // A name that came from the database must not be taken for a path on this machine.
            if (!document.DocumentID.empty() || document.IsStored())
                continue;
            // Refused here, so that the reason reaches the caller's message handler with the failed save.
            const std::filesystem::path file = document.Name.c_str();
            if (const core::FileRefusal refusal = core::RefusalFor(file);
                refusal != core::FileRefusal::None) {
                m_failure = KEFailure{KDInsertRefusal(refusal), core::RefusalText(refusal, file)};
                return;
            }
            if (const int result = KDInsertDocument(&document, KDFlag::Arriving)) {
                m_failure = KEFailure{result};
                return;
            }
            m_arriving.push_back({&document, document.DocumentID});
        }
    }
    NewDocuments(const NewDocuments&) = delete;
    NewDocuments& operator=(const NewDocuments&) = delete;
    ~NewDocuments()
    {
        for (const Arriving& copy : m_arriving) {
            KSAttachedDocument arriving;
            arriving.DocumentID = copy.id;
            KDDeleteDocument(&arriving);
            if (KSAttachedDocument* document = copy.document)
                document->DocumentID.clear();
        }
    }

    /// The step that writes the rows, in the writers' turn: it fails as a copy did, or names the copies, and
    /// has a rollback take back those that it stored.
    void HandOver(KEDatabase& database)
    {
        if (m_failure)
            throw *m_failure;
        if (m_arriving.empty())
            return;
        const auto named = std::make_shared<std::vector<Named>>();
        database.OnRollback([named] { Restore(*named); });
        database.AfterRollback([named](KEDatabase& later) { Withdraw(later, *named); });
        for (; !m_arriving.empty(); m_arriving.erase(m_arriving.begin())) {
            KSAttachedDocument* document = m_arriving.front().document;
            if (!document)
                continue;
            Named copy{document, document->Name};
            const int result = KDNameDocument(document);
            if (result != KDResult::Ok && result != KDResult::AlreadyStored)
                throw KEFailure{result};
            copy.id = document->DocumentID;
            copy.isNew = result == KDResult::Ok;
            named->push_back(std::move(copy));
        }
    }

private:
    struct Arriving {
        KSRef<KSAttachedDocument> document;
        std::string id; ///< Of the arriving copy.
    };

    struct Named {
        KSRef<KSAttachedDocument> document;
        std::string path;
        std::string id;
        bool isNew = false;
    };

    static void Restore(const std::vector<Named>& copies)
    {
        for (const Named& copy : copies) {
            if (KSAttachedDocument* document = copy.document) {
                document->Name = copy.path;
                document->DocumentID.clear();
            }
        }
    }

    /// A stored file that was there before belongs to the documents of others as well, and so does a new one
    /// that another save has named since, and committed.
    static void Withdraw(KEDatabase& database, const std::vector<Named>& copies)
    {
        for (const Named& copy : copies) {
            bool named = !copy.isNew;
            if (!named)
                database.Query("SELECT 1 FROM " + KEIncidentDocument.name, Where("DocumentID = ?", copy.id),
                               [&](const odbc::Row&) { named = true; });
            KSAttachedDocument stored;
            stored.DocumentID = copy.id;
            if (!named)
                KDDeleteDocument(&stored);
        }
    }

    std::vector<Arriving> m_arriving;
    std::optional<KEFailure> m_failure;
};

/// `write` is KESetTable's Insert or Rewrite.
void WriteSets(KEDatabase& database, KSIncident& incident, KEFlags flags, NewDocuments& documents,
               decltype(&KESetTable::Insert) write)
{
    documents.HandOver(database);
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
    if (!incident)
        return KEResult::NullArgument;
    NewDocuments documents(*incident, flags);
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
        WriteSets(database, *incident, flags, documents, &KESetTable::Insert);
    });
}

int KEModifyIncident(KSIncident* incident, const char* selection, KEFlags flags)
{
    if (!incident)
        return KEResult::NullArgument;
    NewDocuments documents(*incident, flags);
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
            WriteSets(database, *incident, flags, documents, &KESetTable::Rewrite);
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
