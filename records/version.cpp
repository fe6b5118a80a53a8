#include "records/version.h"

#include "platform/core/text.h"
#include "records/base/layout.h"
#include "records/incident.h"
#include "records/project.h"

const KSLayout& KSVersion::Layout() const
{
    static const std::vector<KSFieldInfo> fields{
        {&KSVersion::VersionName, Field::VersionName, NameLimit, FieldUse::All},
        {&KSVersion::ProjectName, Field::ProjectName, KSProject::PathLimit, FieldUse::All},
        {&KSVersion::Description, Field::Description, LongTextLimit, FieldUse::All},
    };
    static const KSLayout layout{fields, InOrder(fields), InOrder(fields), InOrder(fields)};
    return layout;
}

bool KSVersion::IsSameKey(const KSRecord& other) const
{
    return other.HasName(VersionName) &&
           core::EqualNoCase(ProjectName, static_cast<const KSVersion&>(other).ProjectName);
}

KSProject* KSVersion::GetProject() const
{
    return m_project;
}

void KSVersion::AddIncident(KSIncident& incident)
{
    incident.SetVersion(*this);
}

int KSVersion::RemoveIncident(KSIncident& incident)
{
    if (incident.GetVersion() != this)
        return KSResult::NotFound;
    incident.ClearVersion();
    return KSResult::Ok;
}

void KSVersion::RemoveAllIncidents()
{
    for (KSIncident& incident : m_incidents)
        incident.ClearVersion();
}

void KSVersion::LinkIncidents(const KSIncidentList& incidents)
{
    for (KSIncident& incident : incidents) {
        if (!VersionName.empty() && HasName(incident.VersionName))
            AddIncident(incident);
    }
}

KSIncident* KSVersion::ReplaceIncident(KSIncident& incident)
{
    KSIncident* replaced = m_incidents.Find(incident);
    if (replaced)
        replaced->UnlinkVersion();
    AddIncident(incident);
    return replaced;
}

void KSVersion::RemoveAllLinks()
{
    RemoveAllIncidents();
    m_project = nullptr;
    ProjectName.clear();
}

void KSVersion::Unlink()
{
    for (KSIncident& incident : m_incidents)
        incident.UnlinkVersion();
    m_project = nullptr;
}
