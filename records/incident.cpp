#include "records/incident.h"

#include "records/base/layout.h"
#include "records/contact.h"
#include "records/project.h"
#include "records/streams/chunkstream.h"

struct KSIncident::Sets {
    KSContactList contacts;
    KSAttachedDocumentList documents;
    KSSourceList sources;
    KSIncidentList history;
    KSIncidentList relatedIncidents;
    KSRelatedSet related{relatedIncidents};
};

namespace {

using I = KSIncident;

const KSFieldOrder& HistoryFields()
{
    static const KSFieldOrder fields{&I::IncidentID, &I::ProjectName, &I::VersionName, &I::Status,
                                     &I::Category,   &I::Priority,    &I::Severity,    &I::RequestID,
                                     &I::AssignID,   &I::ChangeID,    &I::ChangeDate,  &I::ProjectedTime,
                                     &I::ActualTime};
    return fields;
}

KSLayout IncidentLayout()
{
    using namespace FieldUse;
    const KSFieldOrder numbers{&I::ProjectedTime, &I::ActualTime, &I::StartDate, &I::AssignDate,
                               &I::ChangeDate};
    const KSFieldOrder texts{&I::ProjectName, &I::VersionName,  &I::Status,   &I::Category,    &I::Priority,
                             &I::Severity,    &I::IncidentName, &I::Subject,  &I::Description, &I::Resolution,
                             &I::WorkAround,  &I::RequestID,    &I::AssignID, &I::ChangeID};
    return {
        .fields =
            {
                {&I::IncidentID, I::Field::IncidentID, NoLimit, All},
                {&I::ProjectName, I::Field::ProjectName, KSProject::PathLimit, All},
                {&I::VersionName, I::Field::VersionName, KSVersion::NameLimit, All},
                {&I::IncidentName, I::Field::IncidentID, NoLimit, Find},
                {&I::Subject, I::Field::Subject, 128, All},
                {&I::Description, I::Field::Description, LongTextLimit, All},
                {&I::Resolution, I::Field::Resolution, LongTextLimit, All},
                {&I::WorkAround, I::Field::WorkAround, LongTextLimit, All},
                {&I::RequestID, I::Field::RequestID, 128, All},
                {&I::AssignID, I::Field::RequestID, NoLimit, Find},
                {&I::ChangeID, I::Field::RequestID, NoLimit, Find},
                {&I::ProjectedTime},
                {&I::ActualTime},
                {&I::StartDate, I::Field::StartDate, NoLimit, Null | Empty},
                {&I::AssignDate, I::Field::AssignDate, NoLimit, Null | Empty},
                {&I::ChangeDate},
                {&I::Category, I::Field::Category, 128, All},
                {&I::Status, I::Field::Status, 128, All},
                {&I::Priority, I::Field::Priority, 128, All},
                {&I::Severity, I::Field::Severity, 128, All},
            },
        .line = Joined({{&I::IncidentID}, numbers, texts}),
        .chunk = Joined({HistoryFields(),
                         {&I::IncidentName, &I::Subject, &I::Description, &I::Resolution, &I::WorkAround,
                          &I::StartDate, &I::AssignDate}}),
        .archive = Joined({{&I::IncidentID}, texts, numbers}),
    };
}

} // namespace

KSIncident::KSIncident() = default;

KSIncident::~KSIncident()
{
    Retire();
}

const KSLayout& KSIncident::Layout() const
{
    static const KSLayout layout = IncidentLayout();
    return layout;
}

KSIncident::Sets& KSIncident::GetSets() const
{
    if (!m_sets)
        m_sets = std::make_unique<Sets>();
    return *m_sets;
}

bool KSIncident::IsEmpty() const
{
    const bool hasRelated = m_sets && !(GetContacts().IsEmpty() && GetRelatedIncidents().IsEmpty() &&
                                        GetDocuments().IsEmpty() && GetSources().IsEmpty());
    return !hasRelated && KSWithCustomFields::IsEmpty();
}

KSProject* KSIncident::GetProject() const
{
    return m_project;
}

void KSIncident::SetProject(KSProject& project)
{
    if (m_project != &project) {
        UnlinkProject();
        m_project = &project;
        project.m_incidents.Add(*this);
    }
    ProjectName = project.Name;
}

void KSIncident::ClearProject()
{
    UnlinkProject();
    ProjectName.clear();
}

void KSIncident::UnlinkProject()
{
    if (!m_project)
        return;
    UnlinkVersion();
    m_project->m_incidents.Remove(*this);
    m_project = nullptr;
}

KSVersion* KSIncident::GetVersion() const
{
    return m_version;
}

void KSIncident::SetVersion(KSVersion& version)
{
    if (m_version != &version) {
        UnlinkVersion();
        m_version = &version;
        version.m_incidents.Add(*this);
    }
    VersionName = version.VersionName;
}

void KSIncident::ClearVersion()
{
    UnlinkVersion();
    VersionName.clear();
}

void KSIncident::UnlinkVersion()
{
    if (m_version)
        m_version->m_incidents.Remove(*this);
    m_version = nullptr;
}

int KSIncident::LinkProject(const KSProjectList& projects)
{
    KSProject* project = ProjectName.empty() ? nullptr : projects.FindForIncident(*this);
    if (!project) {
        UnlinkProject();
        return KSResult::NotFound;
    }
    SetProject(*project);
    LinkVersion(project->GetVersions());
    return KSResult::Ok;
}

int KSIncident::LinkVersion(const KSVersionList& versions)
{
    KSVersion* version = VersionName.empty() ? nullptr : versions.FindForIncident(*this);
    if (!version) {
        UnlinkVersion();
        return KSResult::NotFound;
    }
    SetVersion(*version);
    return KSResult::Ok;
}

const KSContactList& KSIncident::GetContacts() const
{
    return GetSets().contacts;
}

void KSIncident::AddContact(KSContact& contact)
{
    if (GetContacts().Contains(contact))
        return;
    GetSets().contacts.Add(contact);
    contact.m_incidents.Add(*this);
}

void KSIncident::AddContacts(const KSContactList& contacts)
{
    for (KSContact& contact : contacts)
        AddContact(contact);
}

int KSIncident::RemoveContact(KSContact& contact)
{
    contact.m_incidents.Remove(*this);
    return GetSets().contacts.Remove(contact);
}

void KSIncident::RemoveAllContacts()
{
    for (KSContact& contact : GetContacts())
        RemoveContact(contact);
}

const KSIncidentList& KSIncident::GetRelatedIncidents() const
{
    return GetSets().relatedIncidents;
}

const KSRelationList& KSIncident::GetRelations() const
{
    return GetSets().related.GetRelations();
}

KSRelation* KSIncident::RelationTo(const KSIncident& incident) const
{
    return GetSets().related.RelationTo(incident);
}

KSRelation& KSIncident::AddRelatedIncident(KSIncident& incident, std::string_view type)
{
    return GetSets().related.Add(incident, type);
}

void KSIncident::AddRelatedIncidents(const KSIncidentList& incidents, const KSRelationList& relations)
{
    GetSets().related.AddAll(incidents, relations);
}

int KSIncident::RemoveRelatedIncident(KSIncident& incident)
{
    return GetSets().related.Remove(incident);
}

void KSIncident::RemoveAllRelatedIncidents()
{
    GetSets().related.RemoveAll();
}

KSAttachedDocumentList& KSIncident::GetDocuments() const
{
    return GetSets().documents;
}

KSAttachedDocument& KSIncident::AddDocument(std::unique_ptr<KSAttachedDocument> document)
{
    return GetSets().documents.Adopt(std::move(document));
}

KSSourceList& KSIncident::GetSources() const
{
    return GetSets().sources;
}

KSSource& KSIncident::AddSource(std::unique_ptr<KSSource> source)
{
    return GetSets().sources.Adopt(std::move(source));
}

KSIncidentList& KSIncident::GetHistoryRecords() const
{
    return GetSets().history;
}

KSIncident& KSIncident::AddHistoryRecord(std::unique_ptr<KSIncident> snapshot)
{
    return GetSets().history.Adopt(std::move(snapshot));
}

void KSIncident::RemoveAllLinks()
{
    RemoveAllRelatedIncidents();
    RemoveAllHistoryRecords();
    RemoveAllDocuments();
    RemoveAllSources();
    RemoveAllContacts();
    ClearVersion();
    ClearProject();
}

void KSIncident::Unlink()
{
    RemoveAllContacts();
    UnlinkVersion();
    UnlinkProject();
}

int KSIncident::ExchangeHistory(KSChunkStream& stream)
{
    return ExchangeFields(stream, HistoryFields());
}

void KSIncident::WriteSubChunks(KSChunkStream& stream)
{
    if (!m_sets)
        return;
    for (KSIncident& snapshot : GetHistoryRecords())
        stream.WriteChunk(ChunkTag::History, [&] { snapshot.ExchangeHistory(stream); });
    m_sets->related.Write(stream, ChunkTag::RelatedIncident, ChunkTag::Incident);
    stream.WriteRecords(ChunkTag::Document, GetDocuments());
    stream.WriteRecords(ChunkTag::Source, GetSources());
    stream.WriteRecords(ChunkTag::Contact, GetContacts());
}

void KSIncident::ReadSubChunk(KSChunkStream& stream, KSTag tag)
{
    switch (tag) {
    case ChunkTag::History:
        if (auto snapshot = std::make_unique<KSIncident>(); snapshot->ExchangeHistory(stream) == KSResult::Ok)
            AddHistoryRecord(std::move(snapshot));
        break;
    case ChunkTag::RelatedIncident:
        GetSets().related.Read(stream, ChunkTag::Incident, std::make_unique<KSIncident>(), *this);
        break;
    case ChunkTag::Document:
        if (auto document = stream.ReadRecord<KSAttachedDocument>())
            AddDocument(std::move(document));
        break;
    case ChunkTag::Source:
        if (auto source = stream.ReadRecord<KSSource>())
            AddSource(std::move(source));
        break;
    case ChunkTag::Contact:
        if (auto contact = stream.ReadRecord<KSContact>())
            AddContact(Keep(std::move(contact)));
        break;
    default:
        KSWithCustomFields::ReadSubChunk(stream, tag);
    }
}
