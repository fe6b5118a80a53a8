// The nodes of an incident: as itself, as another's related incident, and as one entry of its history.
#pragma once

#include "desktop/framework/nodes/entitynodes.h"

class KSIncident;

class KSIncidentNode : public KSEntityNode {
public:
    static const KSNodeKind& Kind();
    explicit KSIncidentNode(KSIncident& incident, const KSNodeKind& kind = Kind());

    std::string GetCaption() const override;
};

class KSLinkedIncidentNode : public KSIncidentNode, public KSRelationHolder {
public:
    static const KSNodeKind& Kind();
    explicit KSLinkedIncidentNode(KSIncident& incident, KSRelation* relation = nullptr);

    std::string GetCaption() const override { return Relationship() + ' ' + KSIncidentNode::GetCaption(); }
    bool Delete() override { return AdviseToDetach(); }
};

/// An entry of the history. It bears its incident's number, so no command, drag or drop may act on it.
class KSImportExportNode : public KSNode {
public:
    static const KSNodeKind& Kind();
    explicit KSImportExportNode(KSIncident& snapshot);
};
