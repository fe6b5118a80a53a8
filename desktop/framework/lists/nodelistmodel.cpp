#include "desktop/framework/lists/nodelistmodel.h"

#include <algorithm>
#include <numeric>

namespace {

int Directed(int difference, const KSSortColumn& by)
{
    return by.order == Qt::AscendingOrder ? difference : -difference;
}

bool ComesBefore(const KSNode& a, const KSNode& b, const KSSortOrder& order)
{
    for (const KSSortColumn& by : order) {
        if (const int difference = a.Compare(b, by.column))
            return Directed(difference, by) < 0;
    }
    return false;
}

} // namespace

KSNodeListModel::KSNodeListModel(const KSColumnTable& columns, QObject* parent)
    : KSNodeModel(parent), m_columns(columns)
{
}

KSNodePtr KSNodeListModel::Find(const KSRecord& record) const
{
    const auto entry = m_byRecord.find(&record);
    return entry == m_byRecord.end() ? nullptr : entry->second.node;
}

int KSNodeListModel::RowOf(const KSNode& node) const
{
    return static_cast<int>(std::ranges::find(m_nodes, &node, &KSNodePtr::get) - m_nodes.begin());
}

bool KSNodeListModel::IsInOrder(const KSNode& node, const KSSortOrder& order) const
{
    const int row = RowOf(node);
    return !(row > 0 && ComesBefore(node, *m_nodes[row - 1], order)) &&
           !(row + 1 < rowCount() && ComesBefore(*m_nodes[row + 1], node, order));
}

void KSNodeListModel::Rearrange(const std::function<void()>& change)
{
    beginResetModel();
    if (std::exchange(m_hasDeadNodes, false))
        std::erase_if(m_nodes, [](const KSNodePtr& node) { return !node->IsAlive(); });
    change();
    endResetModel();
}

void KSNodeListModel::Clear()
{
    m_nodes.clear();
    m_byRecord.clear();
}

void KSNodeListModel::Prepend(const KSNodes& nodes)
{
    KSNodes added;
    added.reserve(nodes.size());
    m_byRecord.reserve(m_byRecord.size() + nodes.size());
    for (const KSNodePtr& node : nodes) {
        KSRecord* record = node->GetRecord();
        const auto onGone = [this, record] {
            m_hasDeadNodes = true;
            NoteDeath();
            m_byRecord.erase(record);
        };
        if (!record || m_byRecord.try_emplace(record, node, onGone).second)
            added.push_back(node);
    }
    m_nodes.insert(m_nodes.begin(), std::make_move_iterator(added.begin()),
                   std::make_move_iterator(added.end()));
}

void KSNodeListModel::RemoveIf(const std::function<bool(const KSRecord&)>& test)
{
    std::erase_if(m_nodes, [&](const KSNodePtr& node) {
        const KSRecord* record = node->GetRecord();
        return record && test(*record) && m_byRecord.erase(record);
    });
}

void KSNodeListModel::Sort(const KSSortOrder& order)
{
    std::for_each(order.rbegin(), order.rend(), [this](const KSSortColumn& by) { SortBy(by); });
}

void KSNodeListModel::SortBy(const KSSortColumn& by)
{
    // Each record is read once, and the comparisons stay among the keys.
    std::vector<KSSortKey> keys;
    keys.reserve(m_nodes.size());
    for (const KSNodePtr& node : m_nodes)
        keys.push_back(node->GetSortKey(by.column));

    std::vector<std::uint32_t> rows(m_nodes.size());
    std::iota(rows.begin(), rows.end(), 0);
    std::ranges::stable_sort(
        rows, [&](std::uint32_t a, std::uint32_t b) { return Directed(keys[a].Compare(keys[b]), by) < 0; });

    KSNodes sorted;
    sorted.reserve(rows.size());
    for (const std::uint32_t row : rows)
        sorted.push_back(std::move(m_nodes[row]));
    m_nodes = std::move(sorted);
}

KSNodePtr KSNodeListModel::NodeAt(const QModelIndex& index) const
{
    return index.isValid() && index.row() < rowCount() ? m_nodes[index.row()] : nullptr;
}

QModelIndex KSNodeListModel::index(int row, int column, const QModelIndex& parent) const
{
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

int KSNodeListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_nodes.size());
}

int KSNodeListModel::columnCount(const QModelIndex&) const
{
    return static_cast<int>(m_columns.size());
}

QVariant KSNodeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool isTitle = orientation == Qt::Horizontal && role == Qt::DisplayRole;
    return isTitle && section >= 0 && section < columnCount() ? QString(m_columns[section].title)
                                                              : QVariant();
}

std::string KSNodeListModel::TextOf(const KSNode& node, const QModelIndex& index) const
{
    return node.GetColumnText(index.column());
}
