// What the list and the tree of nodes have in common: the selection, opening, the Delete key, drag and drop.
#pragma once

#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/nodes/node.h"

#include <QAbstractItemView>

#include <functional>

class KSNodeModel;
class KSRecordList;

class KSNodeView : public KSUpdateListener {
public:
    QAbstractItemView& Widget() const { return m_view; }

    /// The selected nodes whose records are alive, from the top down.
    KSNodes GetSelectedNodes() const;

    /// The first of them, or null.
    KSNodePtr GetSelectedNode() const;

    /// Has `records` refer to their records, after what it holds.
    void GetSelectedRecords(KSRecordList& records) const;

    bool HasSelection() const { return GetSelectedNode() != nullptr; }

    /// Whether a selected node passes the test. It copies nothing, and so suits the rule of a command.
    bool AnySelected(const std::function<bool(const KSNode&)>& test) const;

    void OpenSelection();
    void DeleteSelection();

    /// What a double click or Return does in place of opening the node; with none they do nothing.
    void SetOpenAction(std::function<void(KSNode&)> action) { m_openAction = std::move(action); }

    /// What the Delete key does in place of deleting the selected records; with none it does nothing.
    void SetDeleteAction(std::function<void()> action) { m_deleteAction = std::move(action); }

protected:
    explicit KSNodeView(QAbstractItemView& view) : m_view(view) {}

    /// Shows the model, which must last as long as the view.
    void Attach(KSNodeModel& model);

    /// Changes rows or selection on the program's own account: no node takes that for the user's choice.
    void Quietly(const std::function<void()>& change);

    bool HandleKey(const QKeyEvent& event);
    void HandlePress(const QMouseEvent& event);
    void HandleDragMove(QDragMoveEvent& event);
    void HandleDrop(QDropEvent& event);
    void EndDrag();
    void DragSelection();

private:
    KSNodePtr LivingNodeAt(const QModelIndex& index) const;
    void SelectionChangedTo(const QItemSelection& selected);
    void Activate(const KSNodePtr& node);

    QAbstractItemView& m_view;
    KSNodeModel* m_model = nullptr;
    std::function<void(KSNode&)> m_openAction = &KSNode::Open;
    std::function<void()> m_deleteAction = [this] { DeleteSelection(); };
    bool m_quiet = false;
};

/// Joins KSNodeView to one of Qt's item views.
template <class View>
class KSNodeViewOn : public View, public KSNodeView {
protected:
    KSNodeViewOn() : KSNodeView(static_cast<QAbstractItemView&>(*this)) {}

    void keyPressEvent(QKeyEvent* event) override
    {
        if (!HandleKey(*event))
            View::keyPressEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        HandlePress(*event);
        View::mousePressEvent(event);
    }

    void startDrag(Qt::DropActions) override { DragSelection(); }

    void dragMoveEvent(QDragMoveEvent* event) override
    {
        View::dragMoveEvent(event); // scrolls near the edges
        HandleDragMove(*event);
    }

    void dragLeaveEvent(QDragLeaveEvent* event) override
    {
        View::dragLeaveEvent(event);
        EndDrag();
    }

    void dropEvent(QDropEvent* event) override
    {
        View::stopAutoScroll();
        View::setState(View::NoState);
        HandleDrop(*event);
    }
};
