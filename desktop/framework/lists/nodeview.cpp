#include "desktop/framework/lists/nodeview.h"

#include "desktop/framework/lists/nodemodel.h"
#include "records/base/recordlist.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

/// Offers the selected nodes to `visit`, from the top down, until it gives true.
bool VisitSelection(const QAbstractItemView& view, const KSNodeModel& model,
                    const std::function<bool(const KSNodePtr&)>& visit)
{
    QItemSelection ranges = view.selectionModel()->selection();
    std::ranges::sort(ranges, {}, &QItemSelectionRange::top);
    return std::ranges::any_of(ranges, [&](const QItemSelectionRange& range) {
        return range.left() == 0 && model.AnyIn(range, visit);
    });
}

} // namespace

void KSNodeView::Attach(KSNodeModel& model)
{
    m_model = &model;
    m_view.setModel(m_model);
    m_view.setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view.setTabKeyNavigation(false);
    m_view.setDragDropMode(QAbstractItemView::DragDrop);
    m_view.setDropIndicatorShown(false);

    QObject::connect(m_view.selectionModel(), &QItemSelectionModel::selectionChanged, &m_view,
                     [this](const QItemSelection& selected) { SelectionChangedTo(selected); });
    QObject::connect(&m_view, &QAbstractItemView::doubleClicked, &m_view,
                     [this](const QModelIndex& index) { Activate(LivingNodeAt(index)); });
}

KSNodes KSNodeView::GetSelectedNodes() const
{
    KSNodes nodes;
    VisitSelection(m_view, *m_model, [&](const KSNodePtr& node) {
        nodes.push_back(node);
        return false;
    });
    return nodes;
}

KSNodePtr KSNodeView::GetSelectedNode() const
{
    KSNodePtr first;
    VisitSelection(m_view, *m_model, [&](const KSNodePtr& node) {
        first = node;
        return true;
    });
    return first;
}

void KSNodeView::GetSelectedRecords(KSRecordList& records) const
{
    for (const KSNodePtr& node : GetSelectedNodes()) {
        if (KSRecord* record = node->GetRecord())
            records.Add(*record);
    }
}

bool KSNodeView::AnySelected(const std::function<bool(const KSNode&)>& test) const
{
    return VisitSelection(m_view, *m_model, [&](const KSNodePtr& node) { return test(*node); });
}

void KSNodeView::OpenSelection()
{
    for (const KSNodePtr& node : GetSelectedNodes()) {
        if (node->IsAlive())
            node->Open();
    }
}

void KSNodeView::DeleteSelection()
{
    KSRunOnNodes(GetSelectedNodes(), &KSNode::CanDelete, &KSNode::Delete);
}

void KSNodeView::Quietly(const std::function<void()>& change)
{
    const QScopedValueRollback quiet(m_quiet, true);
    change();
}

KSNodePtr KSNodeView::LivingNodeAt(const QModelIndex& index) const
{
    const KSNodePtr node = m_model->NodeAt(index);
    return node && node->IsAlive() ? node : nullptr;
}

void KSNodeView::SelectionChangedTo(const QItemSelection& selected)
{
    if (m_quiet || selected.isEmpty())
        return;
    if (const KSNodePtr node = LivingNodeAt(selected.last().bottomRight())) {
        node->OnSelect();
        m_view.viewport()->update();
    }
}

void KSNodeView::Activate(const KSNodePtr& node)
{
    if (!node || !m_openAction)
        return;
    node->OnSelect();
    m_view.viewport()->update();
    m_openAction(*node);
}

bool KSNodeView::HandleKey(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Delete && m_deleteAction)
        m_deleteAction();
    else if ((event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && m_openAction &&
             HasSelection())
        Activate(GetSelectedNode());
    else
        return false;
    return true;
}

void KSNodeView::HandlePress(const QMouseEvent& event)
{
    // A click on a row that is selected already changes no selection, yet the user has chosen it again.
    const QModelIndex index = m_view.indexAt(event.position().toPoint());
    if (event.button() == Qt::LeftButton && !event.modifiers() && m_view.selectionModel()->isSelected(index))
        SelectionChangedTo({index, index});
}

void KSNodeView::DragSelection()
{
    const QModelIndex current = m_view.currentIndex();
    const KSNodePtr node =
        m_view.selectionModel()->isSelected(current) ? LivingNodeAt(current) : GetSelectedNode();
    auto data = node ? node->MakeDragData() : nullptr;
    if (!data)
        return;
    auto* drag = new QDrag(&m_view);
    drag->setMimeData(data.release());
    drag->setPixmap(node->GetImage().ToQt().pixmap(m_view.style()->pixelMetric(QStyle::PM_ToolBarIconSize)));
    drag->exec(m_model->supportedDropActions());
}

void KSNodeView::HandleDragMove(QDragMoveEvent& event)
{
    const QModelIndex index = m_view.indexAt(event.position().toPoint());
    const KSNodePtr node = LivingNodeAt(index);
    const Qt::DropAction action = node ? node->AcceptsData(*event.mimeData()) : Qt::IgnoreAction;
    event.setDropAction(action);
    event.setAccepted(action != Qt::IgnoreAction);
    m_model->SetDropTarget(event.isAccepted() ? index : QModelIndex());
}

void KSNodeView::HandleDrop(QDropEvent& event)
{
    EndDrag();
    const KSNodePtr node = LivingNodeAt(m_view.indexAt(event.position().toPoint()));
    if (node)
        event.setDropAction(node->AcceptsData(*event.mimeData()));
    event.setAccepted(node && node->OnDrop(*event.mimeData()));
}

void KSNodeView::EndDrag()
{
    m_model->SetDropTarget({});
}
