// Presents nodes to Qt's item views. A cell's text is made when the view asks for it.
#pragma once

#include "desktop/framework/nodes/node.h"

#include <QAbstractItemModel>

class QItemSelectionRange;

class KSNodeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    using QAbstractItemModel::QAbstractItemModel;

    /// Null for an invalid index. The node's record may have died.
    virtual KSNodePtr NodeAt(const QModelIndex& index) const = 0;

    /// Whether one of the nodes in the range passes the test; it sees only living ones, from the top down.
    virtual bool AnyIn(const QItemSelectionRange& range,
                       const std::function<bool(const KSNodePtr&)>& test) const;

    /// Highlights the row over which a drag would be accepted; an invalid index highlights none.
    void SetDropTarget(const QModelIndex& index);

    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&) const override;

signals:
    /// Comes from the event loop, once for all records that have died since the last time.
    void RecordsDied();

protected:
    virtual std::string TextOf(const KSNode& node, const QModelIndex& index) const = 0;
    virtual ui::Icon ImageOf(const KSNode& node, const QModelIndex& /*index*/) const
    {
        return node.GetImage();
    }

    /// Safe to call from a record's destructor.
    void NoteDeath();
    void RepaintRow(const QModelIndex& index);

private:
    QPersistentModelIndex m_dropTarget;
    bool m_deathNoted = false;
};
