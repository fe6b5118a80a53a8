// An incident: a defect, change request or support call, with everything that hangs off it.
//
// It owns its documents, sources and history. It only refers to its project, version, contacts and related
// incidents; Keep gives a home to one of those that has no other. A history record is itself a KSIncident,
// with only the fields that history keeps.
#pragma once

#include "records/attacheddocument.h"
#include "records/customfields.h"
#include "records/lists.h"
#include "records/relation.h"
#include "records/source.h"

class KSIncident : public KSWithCustomFields<KSNumberedRecord> {
public:
    /// The most characters of IncidentName, which the layout lists for searching only.
    static constexpr std::size_t NameLimit = 32;

    struct Field {
        static constexpr KSFieldMask IncidentID = 0x1; ///< In Find, IncidentName too.
        static constexpr KSFieldMask Subject = 0x2;
        static constexpr KSFieldMask Description = 0x4;
        static constexpr KSFieldMask RequestID = 0x8; ///< In Find, AssignID and ChangeID too.
        static constexpr KSFieldMask ProjectName = 0x10;
        static constexpr KSFieldMask VersionName = 0x20;
        static constexpr KSFieldMask Status = 0x40;
        static constexpr KSFieldMask Category = 0x80;
        static constexpr KSFieldMask Priority = 0x100;
        static constexpr KSFieldMask Severity = 0x200;
        static constexpr KSFieldMask StartDate = 0x400;
        static constexpr KSFieldMask AssignDate = 0x800;
        static constexpr KSFieldMask Resolution = 0x1000;
        static constexpr KSFieldMask WorkAround = 0x2000;
    };

    struct Part {
        static constexpr KSRecordBits History = 0x2;
        static constexpr KSRecordBits Documents = 0x4;
        static constexpr KSRecordBits Sources = 0x8;
        static constexpr KSRecordBits RelatedIncidents = 0x10;
        static constexpr KSRecordBits Contacts = 0x20;
        static constexpr KSRecordBits Users = 0x40;
    };

    KSIncident();
    ~KSIncident() override;

    KSKeyNumber IncidentID{this};
    std::string ProjectName; ///< The stored form of the link to the project.
    std::string VersionName; ///< The stored form of the link to the version.
    std::string IncidentName;
    std::string Subject;
    std::string Description;
    std::string Resolution;
    std::string WorkAround;
    std::string RequestID;
    std::string AssignID;
    std::string ChangeID;
    std::int32_t ProjectedTime = NullInt;
    std::int32_t ActualTime = NullInt;
    KSTime StartDate = NullTime;
    KSTime AssignDate = NullTime;
    KSTime ChangeDate = NullTime;
    std::string Category;
    std::string Status;
    std::string Priority;
    std::string Severity;

    // Set links both sides and copies the name; Clear undoes both; Unlink leaves the name. An incident
    // that leaves its project, also for another, is unlinked from its version.
    KSProject* GetProject() const;
    void SetProject(KSProject& project);
    void ClearProject();
    void UnlinkProject();

    KSVersion* GetVersion() const;
    void SetVersion(KSVersion& version);
    void ClearVersion();
    void UnlinkVersion();

    /// Links to the project that ProjectName names and to its version that VersionName names, and drops
    /// links that no longer match. NotFound when there is no such project.
    int LinkProject(const KSProjectList& projects);
    int LinkVersion(const KSVersionList& versions);

    // Contacts change on both sides. Adding one twice adds it once.
    const KSContactList& GetContacts() const;
    void AddContact(KSContact& contact);
    void AddContacts(const KSContactList& contacts);
    int RemoveContact(KSContact& contact);
    void RemoveAllContacts();

    // GetRelations()[i] describes GetRelatedIncidents()[i]. Only this incident's side changes.
    const KSIncidentList& GetRelatedIncidents() const;
    const KSRelationList& GetRelations() const;
    KSRelation* RelationTo(const KSIncident& incident) const;
    KSRelation& AddRelatedIncident(KSIncident& incident, std::string_view type);
    void AddRelatedIncidents(const KSIncidentList& incidents, const KSRelationList& relations);
    int RemoveRelatedIncident(KSIncident& incident);
    void RemoveAllRelatedIncidents();

    // These three lists own their records and have no other side, so they may also be changed directly:
    // TakeOverAll moves a fetched list in, Release detaches a record without destroying it.
    KSAttachedDocumentList& GetDocuments() const;
    KSAttachedDocument& AddDocument(std::unique_ptr<KSAttachedDocument> document);
    int RemoveDocument(KSAttachedDocument& document) { return GetDocuments().Remove(document); }
    void RemoveAllDocuments() { GetDocuments().DeleteAll(); }

    KSSourceList& GetSources() const;
    KSSource& AddSource(std::unique_ptr<KSSource> source);
    int RemoveSource(KSSource& source) { return GetSources().Remove(source); }
    void RemoveAllSources() { GetSources().DeleteAll(); }

    KSIncidentList& GetHistoryRecords() const;
    KSIncident& AddHistoryRecord(std::unique_ptr<KSIncident> snapshot);
    void RemoveAllHistoryRecords() { GetHistoryRecords().DeleteAll(); }

    /// The fields of a history record, with no chunk around them.
    int ExchangeHistory(KSChunkStream& stream);

    const KSKeyNumber& KeyNumber() const override { return IncidentID; }
    const KSLayout& Layout() const override;
    bool IsEmpty() const override;
    void RemoveAllLinks() override;
    void Unlink() override;

private:
    struct Sets;

    Sets& GetSets() const;
    void WriteSubChunks(KSChunkStream& stream) override;
    void ReadSubChunk(KSChunkStream& stream, std::uint32_t tag) override;

    KSRef<KSProject> m_project;
    KSRef<KSVersion> m_version;
    mutable std::unique_ptr<Sets> m_sets; ///< Made on first use: most incidents are only ever listed.
};
