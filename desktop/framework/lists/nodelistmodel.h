// The rows of a KSNodeList.
#pragma once

#include "desktop/framework/lists/nodemodel.h"

#include <unordered_map>

class KSNodeListModel : public KSNodeModel {
public:
    KSNodeListModel(const KSColumnTable& columns, QObject* parent);

    const KSNodes& Nodes() const { return m_nodes; }
    const KSColumnTable& Columns() const { return m_columns; }
    KSNodePtr Find(const KSRecord& record) const;
    int RowOf(const KSNode& node) const;
    bool HasDeadNodes() const { return m_hasDeadNodes; }

    /// Whether the node's row lies rightly between its neighbours. There must be no dead nodes.
    bool IsInOrder(const KSNode& node, const KSSortOrder& order) const;
    void Repaint(const KSNode& node) { RepaintRow(index(RowOf(node), 0)); }

    /// Drops the dead nodes and runs `change`, which may use the four operations below. Views start afresh.
    void Rearrange(const std::function<void()>& change);
    void Clear();

    /// A record that is shown already gets no second row.
    void Prepend(const KSNodes& nodes);
    void RemoveIf(const std::function<bool(const KSRecord&)>& test);

    /// Equal rows keep their order.
    void Sort(const KSSortOrder& order);

    KSNodePtr NodeAt(const QModelIndex& index) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex&) const override { return {}; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    std::string TextOf(const KSNode& node, const QModelIndex& index) const override;

private:
    struct Entry {
        Entry(const KSNodePtr& shown, std::function<void()> onGone)
            : node(shown), watch(shown->GetRecord(), std::move(onGone))
        {
        }

        KSNodePtr node;
        KSWatch<KSRecord> watch;
    };

    void SortBy(const KSSortColumn& by);

    const KSColumnTable& m_columns;
    KSNodes m_nodes;
    std::unordered_map<const KSRecord*, Entry> m_byRecord;
    bool m_hasDeadNodes = false;
};
