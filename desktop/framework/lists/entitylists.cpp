#include "desktop/framework/lists/entitylists.h"

#include "desktop/framework/nodes/filenodes.h"
#include "desktop/framework/nodes/incidentnodes.h"
#include "desktop/framework/nodes/nodefactory.h"
#include "desktop/framework/nodes/notifynode.h"
#include "desktop/framework/nodes/projectnodes.h"
#include "records/records.h"

#include <algorithm>

struct KSListKind {
    /// The hints about one entity that name one of the parts.
    struct Interest {
        KSEntity type;
        std::optional<KSRecordBits> parts = RecordBit::Row; ///< Without any, all hints about the entity.
    };

    const KSNodeKind& nodes;
    KSNodePtr (*createNode)(KSRecord&);
    std::vector<Interest> interests;
};

namespace {

using enum KSEntity;
constexpr auto AnyParts = std::nullopt;
constexpr KSRecordBits Row = RecordBit::Row;

/// Each class of node has one kind of list.
template <class Node, class Record>
const KSListKind& ListOf(std::vector<KSListKind::Interest> interests)
{
    static const KSListKind kind{Node::Kind(), KSMakeNodeOf<Node, Record>, std::move(interests)};
    return kind;
}

} // namespace

KSEntityNodeList::KSEntityNodeList(const KSListKind& kind) : KSNodeList(kind.nodes.columns), m_kind(kind)
{
    setWindowIcon(kind.nodes.image);
}

bool KSEntityNodeList::Accepts(const KSUpdateHint& hint) const
{
    return std::ranges::any_of(m_kind.interests, [&](const KSListKind::Interest& interest) {
        return hint.Type == interest.type && (!interest.parts || (hint.Flags & *interest.parts));
    });
}

KSNodePtr KSEntityNodeList::CreateNode(KSRecord& record) const
{
    return m_kind.createNode(record);
}

void KSRelatedNodeList::ShowRelated(const KSRecordList& records, const KSRecordList& relations)
{
    m_relations.clear();
    for (std::size_t index = 0; index < records.GetCount(); ++index)
        m_relations[records.GetAt(index)] = relations.GetAt(index);
    ShowRecords(records);
}

KSRelation* KSRelatedNodeList::RelationOf(const KSRecord& record) const
{
    const auto relation = m_relations.find(&record);
    return relation == m_relations.end() ? nullptr : static_cast<KSRelation*>(relation->second.Get());
}

KSLinkedIncidentNodeList::KSLinkedIncidentNodeList()
    : KSRelatedNodeList(
          ListOf<KSLinkedIncidentNode, KSIncident>({{Incident, Row | KSIncident::Part::RelatedIncidents}}))
{
}

KSNodePtr KSLinkedIncidentNodeList::CreateNode(KSRecord& record) const
{
    return std::make_shared<KSLinkedIncidentNode>(static_cast<KSIncident&>(record), RelationOf(record));
}

KSChildProjectNodeList::KSChildProjectNodeList()
    : KSRelatedNodeList(
          ListOf<KSChildProjectNode, KSProject>({{Project, Row | KSProject::Part::RelatedProjects}}))
{
}

KSNodePtr KSChildProjectNodeList::CreateNode(KSRecord& record) const
{
    return std::make_shared<KSChildProjectNode>(static_cast<KSProject&>(record), RelationOf(record));
}

KSAccountNodeList::KSAccountNodeList() : KSEntityNodeList(ListOf<KSAccountNode, KSAccount>({{Account}})) {}
KSContactNodeList::KSContactNodeList() : KSEntityNodeList(ListOf<KSContactNode, KSContact>({{Contact}})) {}
KSGroupNodeList::KSGroupNodeList() : KSEntityNodeList(ListOf<KSGroupNode, KSGroup>({{Group}})) {}
KSIncidentNodeList::KSIncidentNodeList() : KSEntityNodeList(ListOf<KSIncidentNode, KSIncident>({{Incident}}))
{
}
KSProjectNodeList::KSProjectNodeList() : KSEntityNodeList(ListOf<KSProjectNode, KSProject>({{Project}})) {}
KSReportNodeList::KSReportNodeList() : KSEntityNodeList(ListOf<KSReportNode, KSReport>({{Report}})) {}
KSUserNodeList::KSUserNodeList() : KSEntityNodeList(ListOf<KSUserNode, KSUser>({{User}})) {}

KSDocumentNodeList::KSDocumentNodeList()
    : KSEntityNodeList(ListOf<KSDocumentNode, KSAttachedDocument>(
          {{Incident, KSIncident::Part::Documents}, {Document, AnyParts}}))
{
}

KSIncidentHistoryNodeList::KSIncidentHistoryNodeList()
    : KSEntityNodeList(ListOf<KSImportExportNode, KSIncident>({{Incident, Row | KSIncident::Part::History}}))
{
    SetOpenAction({});
}

KSNotifyNodeList::KSNotifyNodeList()
    : KSEntityNodeList(ListOf<KSNotifyNode, KSNotify>({{Notification, AnyParts}}))
{
}

KSSourceHistoryNodeList::KSSourceHistoryNodeList()
    : KSEntityNodeList(
          ListOf<KSSourceHistoryNode, KSSource>({{Incident, KSIncident::Part::Sources}, {Source, AnyParts}}))
{
}

KSSourceNodeList::KSSourceNodeList()
    : KSEntityNodeList(
          ListOf<KSSourceNode, KSSource>({{Incident, KSIncident::Part::Sources}, {Source, AnyParts}}))
{
}

KSVersionNodeList::KSVersionNodeList()
    : KSEntityNodeList(ListOf<KSVersionNode, KSVersion>({{Project, Row | KSProject::Part::Versions}}))
{
}

KSNodeList* KSMakeNodeList(KSEntity entity)
{
    switch (entity) {
    case Account:
        return new KSAccountNodeList;
    case Contact:
        return new KSContactNodeList;
    case Incident:
        return new KSIncidentNodeList;
    case Project:
        return new KSProjectNodeList;
    case Group:
        return new KSGroupNodeList;
    case User:
        return new KSUserNodeList;
    case Report:
        return new KSReportNodeList;
    case Source:
        return new KSSourceNodeList;
    case Document:
        return new KSDocumentNodeList;
    case Notification:
        return new KSNotifyNodeList;
    case Any:
        break;
    }
    return nullptr;
}
