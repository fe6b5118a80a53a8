#include "engine/rows/incidenttables.h"

#include "engine/rows/customertables.h"
#include "platform/core/text.h"
#include "records/records.h"

#include <algorithm>

namespace {

constexpr int NameLimit = 32;

std::vector<KEColumn> IncidentColumns()
{
    using I = KSIncident;
    return {
        KEColumn::Integer("IncidentID", &I::IncidentID).Identifying(),
        KEColumn::Text("ProjectName", &I::ProjectName, KSProject::PathLimit).Identifying(),
        KEColumn::Text("VersionName", &I::VersionName, NameLimit),
        KEColumn::Text("Status", &I::Status, NameLimit),
        KEColumn::Text("Category", &I::Category, NameLimit),
        KEColumn::Text("Priority", &I::Priority, NameLimit),
        KEColumn::Text("Severity", &I::Severity, NameLimit),
        KEColumn::Text("IncidentName", &I::IncidentName, NameLimit).Optional(),
        KEColumn::Text("Subject", &I::Subject),
        KEColumn::LongText("Description", &I::Description),
        KEColumn::LongText("Resolution", &I::Resolution).Optional(),
        KEColumn::LongText("WorkAround", &I::WorkAround).Optional(),
        KEColumn::Text("RequestID", &I::RequestID, KSUser::IdLimit),
        KEColumn::Text("AssignID", &I::AssignID, KSUser::IdLimit).Optional(),
        KEColumn::Text("ChangeID", &I::ChangeID, KSUser::IdLimit),
        KEColumn::Date("StartDate", &I::StartDate),
        KEColumn::Date("AssignDate", &I::AssignDate).Optional(),
        KEColumn::Date("ChangeDate", &I::ChangeDate),
        KEColumn::Integer("ProjectedTime", &I::ProjectedTime).Optional(),
        KEColumn::Integer("ActualTime", &I::ActualTime).Optional(),
        KEColumn::Stamp(),
    };
}

bool IsKeptInHistory(const KEColumn& column)
{
    constexpr std::string_view kept[] = {"IncidentID", "ProjectName", "VersionName",   "Status",
                                         "Priority",   "Severity",    "RequestID",     "AssignID",
                                         "ChangeID",   "ChangeDate",  "ProjectedTime", "ActualTime"};
    return std::ranges::count(kept, column.info.Name) > 0;
}

std::vector<KEColumn> HistoryColumns()
{
    std::vector<KEColumn> columns = IncidentColumns();
    std::erase_if(columns, std::not_fn(IsKeptInHistory));
    return columns;
}

std::vector<KEColumn> SnapshotColumns()
{
    std::vector<KEColumn> columns = IncidentColumns();
    columns.pop_back(); // A history record has no stamp.
    for (KEColumn& column : columns) {
        if (!IsKeptInHistory(column))
            column.info.Name.insert(0, "Incident.");
    }
    return columns;
}

KEChange ChangeOf(const KSIncident& incident)
{
    const std::string id = std::to_string(incident.IncidentID);
    const std::string& name = incident.IncidentName.empty() ? id : incident.IncidentName;
    return {NotifyType::Incident, id, core::Format("%12s::", name.c_str()) + incident.Subject};
}

std::vector<KEColumn> DocumentColumns()
{
    return {KEColumn::Text("DocumentID", &KSAttachedDocument::DocumentID).Identifying(),
            KEColumn::Text("Name", &KSAttachedDocument::Name).Identifying()};
}

std::vector<KEColumn> SourceColumns()
{
    return {KEColumn::Text("Name", &KSSource::Name).Identifying(),
            KEColumn::Integer("Version", &KSSource::Version).Identifying()};
}

/// An incident may have several documents, or sources, of one name; `Detail` tells them apart.
template <class Record, auto Detail>
KSRecord* FindByNameAnd(const KSRecordList& list, const Record& row)
{
    for (KSRecord& held : list) {
        if (held.HasName(row.Name) && static_cast<const Record&>(held).*Detail == row.*Detail)
            return &held;
    }
    return nullptr;
}

const KETableOf<KSIncident> Incidents({
    .name = "Incident",
    .columns = IncidentColumns(),
    .guard = KEGuard::Rows,
    .versioned = true,
    .byKey =
        [](const KSIncident& incident) { return Where("IncidentID = ?", std::int32_t(incident.IncidentID)); },
    .change = ChangeOf,
});

const KETableOf<KSIncident> History({.name = "Incident_History", .columns = HistoryColumns()});
const KETableOf<KSIncident>
    Snapshots({.name = "Incident_History", .columns = SnapshotColumns(), .guard = KEGuard::Rows});

const KETableOf<KSAttachedDocument> Documents({
    .name = "Incident_Documents",
    .columns = DocumentColumns(),
    .find = FindByNameAnd<KSAttachedDocument, &KSAttachedDocument::DocumentID>,
});

const KETableOf<KSSource> Sources({
    .name = "Incident_Sources",
    .columns = SourceColumns(),
    .find = FindByNameAnd<KSSource, &KSSource::Version>,
});

} // namespace

const KETable& KEIncident = Incidents;
const KETable& KEIncidentHistory = History;
const KETable& KEIncidentSnapshot = Snapshots;
const KETable& KEDocument = Documents;
const KETable& KESource = Sources;

const KESetTable KEIncidentDocument{"Incident_Documents", "IncidentID", DocumentColumns()};
const KESetTable KEIncidentSource{"Incident_Sources", "IncidentID", SourceColumns()};

const KESetTable KEIncidentIncident{
    .name = "Incident_Incidents",
    .ownerColumn = "IncidentID",
    .columns = {KEColumn::Integer("RelatedIncidentID", &KSIncident::IncidentID)},
    .memberTable = &KEIncident,
    .memberKey = "IncidentID",
};

const KESetTable KEIncidentContact = ContactSet("Incident_Contacts", "IncidentID");
