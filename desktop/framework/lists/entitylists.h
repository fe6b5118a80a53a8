// The lists of each entity: which hints they follow and which nodes they show.
#pragma once

#include "desktop/framework/lists/nodelist.h"

#include <memory>
#include <unordered_map>

class KSRelation;
struct KSListKind;

/// A list that is driven by a description.
class KSEntityNodeList : public KSNodeList {
protected:
    explicit KSEntityNodeList(const KSListKind& kind);

    bool Accepts(const KSUpdateHint& hint) const override;
    KSNodePtr CreateNode(KSRecord& record) const override;

private:
    const KSListKind& m_kind;
};

/// Shows each record with the name of its relationship.
class KSRelatedNodeList : public KSEntityNodeList {
public:
    /// The two lists run in parallel; neither is kept.
    void ShowRelated(const KSRecordList& records, const KSRecordList& relations);

protected:
    using KSEntityNodeList::KSEntityNodeList;

    KSRelation* RelationOf(const KSRecord& record) const;

private:
    std::unordered_map<const KSRecord*, KSRef<KSRecord>> m_relations;
};

struct KSLinkedIncidentNodeList : KSRelatedNodeList {
    KSLinkedIncidentNodeList();
    KSNodePtr CreateNode(KSRecord& record) const override;
};

struct KSChildProjectNodeList : KSRelatedNodeList {
    KSChildProjectNodeList();
    KSNodePtr CreateNode(KSRecord& record) const override;
};

// clang-format off
struct KSAccountNodeList : KSEntityNodeList { KSAccountNodeList(); };
struct KSContactNodeList : KSEntityNodeList { KSContactNodeList(); };
struct KSDocumentNodeList : KSEntityNodeList { KSDocumentNodeList(); };
struct KSGroupNodeList : KSEntityNodeList { KSGroupNodeList(); };
struct KSIncidentHistoryNodeList : KSEntityNodeList { KSIncidentHistoryNodeList(); };
struct KSIncidentNodeList : KSEntityNodeList { KSIncidentNodeList(); };
struct KSNotifyNodeList : KSEntityNodeList { KSNotifyNodeList(); };
struct KSProjectNodeList : KSEntityNodeList { KSProjectNodeList(); };
struct KSReportNodeList : KSEntityNodeList { KSReportNodeList(); };
struct KSSourceHistoryNodeList : KSEntityNodeList { KSSourceHistoryNodeList(); };
struct KSSourceNodeList : KSEntityNodeList { KSSourceNodeList(); };
struct KSUserNodeList : KSEntityNodeList { KSUserNodeList(); };
struct KSVersionNodeList : KSEntityNodeList { KSVersionNodeList(); };
// clang-format on

/// The entity's plain list, for a window or layout to take over. Null for KSEntity::Any.
KSNodeList* KSMakeNodeList(KSEntity entity);
