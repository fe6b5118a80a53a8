#include "desktop/framework/nodes/incidentnodes.h"

#include "desktop/framework/icons.h"
#include "desktop/framework/nodes/recordcolumns.h"
#include "platform/core/text.h"
#include "records/incident.h"

namespace {

enum IncidentColumn {
    Id,
    Subject,
    Status,
    Priority,
    Severity,
    Category,
    AssignId,
    RequestId,
    ChangeId,
    Requested,
    Assigned,
    Changed,
    Project,
    Version,
};

/// The track name, else the number.
std::string KeyText(const KSIncident& incident)
{
    if (!incident.IncidentName.empty())
        return incident.IncidentName;
    return incident.IncidentID == NullInt ? std::string(Texts::New.View())
                                          : std::to_string(incident.IncidentID);
}

KSColumnTable HistoryColumns()
{
    KSColumnTable columns;
    for (const auto column :
         {Changed, ChangeId, Status, Priority, Severity, AssignId, RequestId, Project, Version})
        columns.push_back(KSIncidentNode::Kind().columns[column]);
    return columns;
}

} // namespace

const KSNodeKind& KSIncidentNode::Kind()
{
    using Column = KSColumnsOf<KSIncident>;
    static const KSNodeKind kind{
        KSRank::Incident,
        Icons::Incident,
        KSFormat::Incident,
        {
            Column::Sorted(
                "ID", 7, [](const KSIncident& i) { return KSMarked(i, KeyText(i)); },
                [](const KSIncident& i) { return KSSortKey::LargerFirst(i.IncidentID); }),
            Column::Text("Subject", 32, &KSIncident::Subject),
            Column::Text("Status", 9, &KSIncident::Status),
            Column::Text("Priority", 8, &KSIncident::Priority),
            Column::Text("Severity", 8, &KSIncident::Severity),
            Column::Text("Category", 10, &KSIncident::Category),
            Column::Text("AssignID", 8, &KSIncident::AssignID),
            Column::Text("RequestID", 8, &KSIncident::RequestID),
            Column::Text("ChangeID", 8, &KSIncident::ChangeID),
            Column::Time("Requested", &KSIncident::StartDate),
            Column::Time("Assigned", &KSIncident::AssignDate),
            Column::Time("Changed", &KSIncident::ChangeDate),
            Column::Text("Project", 20, &KSIncident::ProjectName),
            Column::Text("Version", 8, &KSIncident::VersionName),
        },
    };
    return kind;
}

KSIncidentNode::KSIncidentNode(KSIncident& incident, const KSNodeKind& kind) : KSEntityNode(&incident, kind)
{
}

std::string KSIncidentNode::GetCaption() const
{
    const auto& incident = As<KSIncident>();
    return core::Format("%12s%c::", KeyText(incident).c_str(), incident.GetState() ? '*' : ' ') +
           incident.Subject;
}

const KSNodeKind& KSLinkedIncidentNode::Kind()
{
    static const KSNodeKind kind{KSRank::Incident, Icons::Incident, KSFormat::Incident,
                                 WithRelationship(KSIncidentNode::Kind().columns)};
    return kind;
}

KSLinkedIncidentNode::KSLinkedIncidentNode(KSIncident& incident, KSRelation* relation)
    : KSIncidentNode(incident, Kind()), KSRelationHolder(relation)
{
}

const KSNodeKind& KSImportExportNode::Kind()
{
    static const KSNodeKind kind{KSRank::Incident, Icons::History, {}, HistoryColumns()};
    return kind;
}

KSImportExportNode::KSImportExportNode(KSIncident& snapshot) : KSNode(&snapshot, Kind()) {}
