#include "desktop/framework/lists/nodemodel.h"

#include <QGuiApplication>
#include <QItemSelection>
#include <QPalette>

namespace {

QString SingleLine(const std::string& text)
{
    return ui::ToQt(text).replace("\r\n", " ").replace('\n', ' ');
}

} // namespace

bool KSNodeModel::AnyIn(const QItemSelectionRange& range,
                        const std::function<bool(const KSNodePtr&)>& test) const
{
    const QModelIndex parent = range.parent();
    for (int row = range.top(), last = range.bottom(); row <= last; ++row) {
        const KSNodePtr node = NodeAt(index(row, 0, parent));
        if (node && node->IsAlive() && test(node))
            return true;
    }
    return false;
}

void KSNodeModel::SetDropTarget(const QModelIndex& index)
{
    const QModelIndex before = m_dropTarget;
    m_dropTarget = index.siblingAtColumn(0);
    if (m_dropTarget != before) {
        RepaintRow(before);
        RepaintRow(m_dropTarget);
    }
}

QVariant KSNodeModel::data(const QModelIndex& index, int role) const
{
    const KSNodePtr node = NodeAt(index);
    if (!node || !node->IsAlive())
        return {};
    if (role == Qt::DisplayRole)
        return SingleLine(TextOf(*node, index));
    if (role == Qt::DecorationRole && index.column() == 0)
        return ImageOf(*node, index).ToQt();
    if (m_dropTarget.isValid() && m_dropTarget == index.siblingAtColumn(0)) {
        if (role == Qt::BackgroundRole)
            return QGuiApplication::palette().highlight();
        if (role == Qt::ForegroundRole)
            return QGuiApplication::palette().highlightedText();
    }
    return {};
}

Qt::ItemFlags KSNodeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

Qt::DropActions KSNodeModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
}

bool KSNodeModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&) const
{
    // This lets a drag enter; the node under the pointer has the last word.
    return KSResolveDragData(*data).record != nullptr;
}

void KSNodeModel::NoteDeath()
{
    if (std::exchange(m_deathNoted, true))
        return;
    const auto announce = [this] {
        m_deathNoted = false;
        emit RecordsDied();
    };
    QMetaObject::invokeMethod(this, announce, Qt::QueuedConnection);
}

void KSNodeModel::RepaintRow(const QModelIndex& index)
{
    // For a range of several cells a view would repaint all its rows.
    for (int column = 0; index.isValid() && column < columnCount(); ++column)
        emit dataChanged(index.siblingAtColumn(column), index.siblingAtColumn(column));
}
