// The branches of a KSNodeTree, made from the records' relations as the view asks for them.
#pragma once

#include "desktop/framework/lists/nodemodel.h"

class KSRecordList;

class KSNodeTreeModel : public KSNodeModel {
public:
    KSNodeTreeModel(const KSRecordList& roots, std::uint32_t relations, QObject* parent);
    ~KSNodeTreeModel() override;

    /// Brings every branch that has been made into step with the records. Indexes of what stays stay valid.
    void Reconcile();

    QModelIndexList Find(const KSRecord& record) const;

    /// The row that shows its node's selected image.
    void SetSelected(const QModelIndex& index) { m_selected = index; }

    KSNodePtr NodeAt(const QModelIndex& index) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    bool hasChildren(const QModelIndex& parent) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return 1; }

protected:
    std::string TextOf(const KSNode& node, const QModelIndex& index) const override;
    ui::Icon ImageOf(const KSNode& node, const QModelIndex& index) const override;

private:
    struct Item;
    struct Change;

    Item& ItemAt(const QModelIndex& index) const;
    QModelIndex IndexOf(const Item& item) const;
    std::vector<Item*> WantedChildren(Item& item, std::vector<std::unique_ptr<Item>>& made) const;
    void Reconcile(Item& item, Change& change);
    void Find(const Item& item, const KSRecord& record, QModelIndexList& places) const;

    const KSRecordList& m_roots;
    std::uint32_t m_relations;
    std::unique_ptr<Item> m_root;
    std::function<void()> m_onDeath = [this] { NoteDeath(); };
    QPersistentModelIndex m_selected;
};
