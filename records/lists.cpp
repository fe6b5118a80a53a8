#include "records/lists.h"

#include "platform/core/text.h"
#include "records/records.h"

namespace {

/// Compares by one text field after the other.
template <class Record, class... Texts>
int CompareBy(const KSRecord& a, const KSRecord& b, Texts Record::*... fields)
{
    const auto& first = static_cast<const Record&>(a);
    const auto& second = static_cast<const Record&>(b);
    int order = 0;
    ((order = order != 0 ? order : core::CompareNoCase(first.*fields, second.*fields)), ...);
    return order;
}

int CompareNumbers(std::int64_t a, std::int64_t b)
{
    return (a > b) - (a < b);
}

std::int64_t NewestFirst(const KSRecord& incident)
{
    return -std::int64_t(static_cast<const KSIncident&>(incident).IncidentID);
}

} // namespace

int KSAccountList::Compare(const KSRecord& a, const KSRecord& b) const
{
    return CompareBy(a, b, &KSAccount::Code);
}

KSAccount* KSAccountList::FindForProject(const KSProject& project) const
{
    return FindByName(project.AccountCode);
}

int KSAttachedDocumentList::Compare(const KSRecord& a, const KSRecord& b) const
{
    return CompareBy(b, a, &KSAttachedDocument::Name);
}

int KSContactList::Compare(const KSRecord& a, const KSRecord& b) const
{
    return CompareBy(a, b, &KSContact::LastName, &KSContact::FirstName);
}

int KSCustomDefinitionList::Compare(const KSRecord& a, const KSRecord& b) const
{
    return CompareBy(a, b, &KSCustomDefinition::Text);
}

int KSGroupList::Compare(const KSRecord& a, const KSRecord& b) const
{
    return CompareBy(b, a, &KSGroup::GroupID);
}

int KSHardwareList::Compare(const KSRecord& a, const KSRecord& b) const
{
    return CompareBy(a, b, &KSHardware::Name);
}

int KSIncidentList::Compare(const KSRecord& a, const KSRecord& b) const
{
    return CompareNumbers(NewestFirst(a), NewestFirst(b));
}

void KSIncidentList::Sort()
{
    SortByNumber(NewestFirst);
}

int KSNotifyList::Compare(const KSRecord& a, const KSRecord& b) const
{
    return CompareNumbers(a.Stamp, b.Stamp);
}

int KSParameterList::Compare(const KSRecord& a, const KSRecord& b) const
{
    return CompareBy(a, b, &KSParameter::Name);
}

int KSProjectList::Compare(const KSRecord& a, const KSRecord& b) const
{
    return CompareBy(b, a, &KSProject::Name);
}

KSProject* KSProjectList::FindForIncident(const KSIncident& incident) const
{
    return FindByName(incident.ProjectName);
}

void KSProjectList::LinkParents(const KSProjectList& allProjects) const
{
    for (KSProject& project : *this)
        project.LinkParent(allProjects);
}

void KSProjectList::RemoveAllChildren() const
{
    for (KSProject& project : *this)
        project.UnlinkAllChildren();
}

int KSReportList::Compare(const KSRecord& a, const KSRecord& b) const
{
    return CompareBy(a, b, &KSReport::Name);
}

KSReport* KSReportList::FindById(std::int32_t entity) const
{
    return Find(KSReport(entity, ReportFormat::Verbose));
}

void KSReportList::CollectFlagged(KSReportList& graphs) const
{
    for (KSReport& report : *this) {
        if (report.IsGraph())
            graphs.Add(report);
    }
}

int KSSourceList::Compare(const KSRecord& a, const KSRecord& b) const
{
    return CompareBy(a, b, &KSSource::Name, &KSSource::Label);
}

int KSUserList::Compare(const KSRecord& a, const KSRecord& b) const
{
    return CompareBy(b, a, &KSUser::UserID);
}

int KSVersionList::Compare(const KSRecord& a, const KSRecord& b) const
{
    return CompareBy(b, a, &KSVersion::ProjectName, &KSVersion::VersionName);
}

KSVersion* KSVersionList::FindForIncident(const KSIncident& incident) const
{
    return FindByName(incident.VersionName);
}
