#include "desktop/framework/nodes/node.h"

#include "desktop/framework/hints/batch.h"

#include <QMimeData>

#include <algorithm>

namespace {

const KSColumn* ColumnOf(const KSNode& node, int column)
{
    const KSColumnTable& table = node.GetColumnTable();
    return column >= 0 && column < std::ssize(table) ? &table[column] : nullptr;
}

} // namespace

std::string KSNode::GetColumnText(int column) const
{
    const KSColumn* entry = ColumnOf(*this, column);
    return entry ? entry->text(*this) : std::string();
}

KSSortKey KSNode::GetSortKey(int column) const
{
    const KSColumn* entry = ColumnOf(*this, column);
    return entry && entry->key ? entry->key(*this) : KSSortKey::OfText(GetColumnText(column));
}

int KSNode::Compare(const KSNode& other, int column) const
{
    return GetSortKey(column).Compare(other.GetSortKey(column));
}

bool KSNode::Copy()
{
    if (!m_record || m_kind.format.empty())
        return false;
    KSCopyToClipboard(*m_record, m_kind.format);
    return true;
}

Qt::DropAction KSNode::AcceptsData(const QMimeData& data) const
{
    const KSDraggedRecord dragged = KSResolveDragData(data);
    return dragged.record ? CanDrop(dragged.format) : Qt::IgnoreAction;
}

bool KSNode::OnDrop(const QMimeData& data)
{
    return IsAlive() && AcceptsData(data) != Qt::IgnoreAction && Drop(*KSResolveDragData(data).record);
}

std::unique_ptr<QMimeData> KSNode::MakeDragData() const
{
    return m_record && !m_kind.format.empty() ? KSMakeDragData(*m_record, m_kind.format) : nullptr;
}

bool KSRunOnNodes(const KSNodes& nodes, KSNodeTest test, const std::function<bool(KSNode&)>& command)
{
    const KSBatch batch;
    return std::ranges::all_of(nodes, [&](const KSNodePtr& node) {
        return !node->IsAlive() || !std::invoke(test, *node) || command(*node);
    });
}
