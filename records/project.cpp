#include "records/project.h"

#include "records/account.h"
#include "records/base/layout.h"
#include "records/incident.h"
#include "records/streams/chunkstream.h"

KSProject::~KSProject()
{
    Retire();
}

const KSLayout& KSProject::Layout() const
{
    using P = KSProject;
    static const std::vector<KSFieldInfo> fields{
        {&P::Name, Field::Name, PathLimit, FieldUse::Find | FieldUse::Empty},
        {&P::Lead, Field::Lead, 128, FieldUse::Find},
        {&P::Description, Field::Description, LongTextLimit, FieldUse::Find | FieldUse::Empty},
        {&P::AccountCode, Field::AccountCode, KSAccount::CodeLimit, FieldUse::Find | FieldUse::Empty},
    };
    static const KSLayout layout{
        .fields = fields,
        .line = InOrder(fields),
        .chunk = {&P::Name, &P::Description, &P::AccountCode, &P::Lead},
        .archive = InOrder(fields),
    };
    return layout;
}

KSFieldMask KSProject::GetNullFields() const
{
    return (Name.empty() ? NullField::Name : 0) | (Lead.empty() ? NullField::Lead : 0) |
           (AccountCode.empty() ? NullField::AccountCode : 0) |
           (Description.empty() ? NullField::Description : 0) |
           (m_versions.IsEmpty() ? NullField::Versions : 0);
}

void KSProject::CopyFrom(const KSRecord& other)
{
    KSWithCustomFields::CopyFrom(other);
    SavedPath = static_cast<const KSProject&>(other).SavedPath;
    SpreadPath();
}

void KSProject::Read(KSDelimitedIStream& in)
{
    KSWithCustomFields::Read(in);
    SpreadPath();
}

void KSProject::SetFlags(KSRecordBits bits, bool recurse)
{
    KSRecord::SetFlags(bits);
    if (recurse)
        m_children.SetFlagsAll(bits, true);
}

void KSProject::ClearFlags(KSRecordBits bits, bool recurse)
{
    KSRecord::ClearFlags(bits);
    if (recurse)
        m_children.ClearFlagsAll(bits, true);
}

void KSProject::SetState(KSRecordBits bits, bool recurse)
{
    KSRecord::SetState(bits);
    if (!recurse || !(bits & RecordBit::Key))
        return;
    KSRecord::SetState(Part::Versions | Part::RelatedProjects);
    m_incidents.SetStateAll(RecordBit::Row);
    m_versions.SetStateAll(RecordBit::RowAndKey);
    m_children.SetStateAll(RecordBit::RowAndKey | Part::Versions, true);
}

void KSProject::AddIncident(KSIncident& incident)
{
    incident.SetProject(*this);
}

void KSProject::AddIncidents(const KSIncidentList& incidents)
{
    for (KSIncident& incident : incidents)
        AddIncident(incident);
}

int KSProject::RemoveIncident(KSIncident& incident)
{
    if (incident.GetProject() != this)
        return KSResult::NotFound;
    incident.ClearVersion();
    incident.ClearProject();
    return KSResult::Ok;
}

void KSProject::RemoveAllIncidents()
{
    for (KSIncident& incident : m_incidents)
        RemoveIncident(incident);
}

void KSProject::UnlinkAllIncidents()
{
    for (KSIncident& incident : m_incidents)
        incident.UnlinkProject();
}

void KSProject::LinkIncidents(const KSIncidentList& incidents)
{
    for (KSIncident& incident : incidents) {
        if (!Name.empty() && HasName(incident.ProjectName)) {
            AddIncident(incident);
            incident.LinkVersion(m_versions);
        }
    }
}

KSIncident* KSProject::ReplaceIncident(KSIncident& incident)
{
    KSIncident* replaced = m_incidents.Find(incident);
    KSVersion* version = replaced ? replaced->GetVersion() : nullptr;
    if (replaced)
        replaced->UnlinkProject();
    AddIncident(incident);
    if (version)
        version->AddIncident(incident);
    return replaced;
}

void KSProject::AttachVersion(KSVersion& version, bool recurse)
{
    version.m_project = this;
    version.ProjectName = Name;
    if (!recurse)
        return;
    KSProjectList subtree;
    SelectSubtree(nullptr, subtree);
    for (KSProject& project : subtree) {
        if (!project.m_versions.FindByName(version.VersionName))
            project.AddVersion(CopyOf(version));
    }
}

KSVersion& KSProject::AddVersion(std::unique_ptr<KSVersion> version, bool recurse)
{
    KSVersion& added = m_versions.Adopt(std::move(version));
    AttachVersion(added, recurse);
    return added;
}

void KSProject::AddVersions(const KSVersionList& versions, bool recurse)
{
    for (KSVersion& version : versions) {
        m_versions.TakeOver(version);
        if (KSProject* former = version.GetProject(); former && former != this)
            former->m_versions.Remove(version);
        AttachVersion(version, recurse);
    }
}

std::unique_ptr<KSVersion> KSProject::RemoveVersion(KSVersion& version)
{
    if (!m_versions.Contains(version))
        return nullptr;
    version.Unlink();
    version.ProjectName.clear();
    return m_versions.Release(version);
}

std::unique_ptr<KSVersion> KSProject::ReplaceVersion(std::unique_ptr<KSVersion> version)
{
    KSVersion* old = m_versions.FindByName(version->VersionName);
    std::unique_ptr<KSVersion> replaced = old ? RemoveVersion(*old) : nullptr;
    AddVersion(std::move(version)).LinkIncidents(m_incidents);
    return replaced;
}

KSAccount* KSProject::GetAccount() const
{
    return m_account;
}

void KSProject::SetAccount(KSAccount& account, bool recurse)
{
    if (m_account != &account) {
        UnlinkAccount();
        m_account = &account;
        account.m_projects.Add(*this);
    }
    AccountCode = account.Code;
    if (recurse) {
        for (KSProject& child : m_children)
            child.SetAccount(account, true);
    }
}

void KSProject::ClearAccount()
{
    UnlinkAccount();
    AccountCode.clear();
}

void KSProject::UnlinkAccount()
{
    if (m_account)
        m_account->m_projects.Remove(*this);
    m_account = nullptr;
}

int KSProject::LinkAccount(const KSAccountList& accounts)
{
    KSAccount* account = AccountCode.empty() ? nullptr : accounts.FindForProject(*this);
    if (!account) {
        UnlinkAccount();
        return KSResult::NotFound;
    }
    SetAccount(*account);
    return KSResult::Ok;
}

KSRelation& KSProject::AddRelatedProject(KSProject& project, std::string_view type)
{
    return m_related.Add(project, type);
}

void KSProject::AddRelatedProjects(const KSProjectList& projects, const KSRelationList& relations)
{
    m_related.AddAll(projects, relations);
}

void KSProject::RemoveAllLinks()
{
    // The children go first, or they would follow this project to the top level.
    UnlinkAllChildren();
    RemoveFromParent();
    RemoveAllRelatedProjects();
    RemoveAllIncidents();
    ClearAccount();
}

void KSProject::Unlink()
{
    UnlinkParent();
    UnlinkAllChildren();
    RemoveAllRelatedProjects();
    UnlinkAllIncidents();
    UnlinkAccount();
}

void KSProject::WriteSubChunks(KSChunkStream& stream)
{
    stream.WriteRecords(ChunkTag::Version, m_versions);
    m_related.Write(stream, ChunkTag::RelatedProject, ChunkTag::Project);
}

void KSProject::ReadSubChunk(KSChunkStream& stream, KSTag tag)
{
    switch (tag) {
    case ChunkTag::Version:
        if (auto version = stream.ReadRecord<KSVersion>())
            AddVersion(std::move(version));
        break;
    case ChunkTag::RelatedProject:
        m_related.Read(stream, ChunkTag::Project, std::make_unique<KSProject>(), *this);
        break;
    default:
        KSWithCustomFields::ReadSubChunk(stream, tag);
    }
}
