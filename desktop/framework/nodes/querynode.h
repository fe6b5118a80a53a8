// The node of a saved query.
#pragma once

#include "desktop/framework/nodes/node.h"
#include "desktop/framework/settings/query.h"

/// It shares its query, and has no record. Show it with KSNodeList::ShowNodes.
class KSQueryNode : public KSNode {
public:
    static const KSNodeKind& Kind();
    explicit KSQueryNode(KSQueryPtr query) : KSNode(nullptr, Kind()), m_query(std::move(query)) {}

    const KSQueryPtr& Query() const { return m_query; }

    bool IsAlive() const override { return true; }
    ui::Icon GetImage() const override;

    /// Toggles whether the query runs at start-up.
    void OnSelect() override { m_query->RunAtStartup = !m_query->RunAtStartup; }

    /// Runs the query.
    void Open() override;

private:
    KSQueryPtr m_query;
};
