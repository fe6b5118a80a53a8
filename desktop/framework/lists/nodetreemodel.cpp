#include "desktop/framework/lists/nodetreemodel.h"

#include "desktop/framework/lists/treerelations.h"
#include "desktop/framework/nodes/nodefactory.h"
#include "platform/core/text.h"
#include "records/base/recordlist.h"

#include <algorithm>
#include <unordered_map>

struct KSNodeTreeModel::Item {
    bool IsInTree() const { return !parent || (row >= 0 && parent->IsInTree()); }

    bool CanOpen(std::uint32_t relations) const
    {
        return !linked && KSVisitTreeChildren(*watch, relations, [](KSRecord&, bool) { return true; });
    }

    /// Makes `wanted` the children, of which those in `made` are new, and leaves the former ones in `made`.
    void SetChildren(const std::vector<Item*>& wanted, std::vector<std::unique_ptr<Item>>& made)
    {
        std::ranges::move(children, std::back_inserter(made));
        for (const auto& item : made)
            item->row = -1;
        for (int place = 0; Item * item : wanted)
            item->row = place++;
        children.resize(wanted.size());
        for (auto& item : made) {
            if (const int place = item->row; place >= 0)
                children[place] = std::move(item);
        }
        std::erase(made, nullptr);
    }

    KSNodePtr node;
    KSWatch<KSRecord> watch;
    Item* parent = nullptr;
    bool linked = false;
    bool hasChildren = false;
    bool opened = false; ///< Until then it has no items for its children.
    int row = -1;
    std::vector<std::unique_ptr<Item>> children;
};

struct KSNodeTreeModel::Change {
    bool begun = false;
    std::vector<std::unique_ptr<Item>> removed; ///< Kept until no index leads to them.
};

KSNodeTreeModel::KSNodeTreeModel(const KSRecordList& roots, std::uint32_t relations, QObject* parent)
    : KSNodeModel(parent), m_roots(roots), m_relations(relations), m_root(std::make_unique<Item>())
{
    m_root->opened = true;
}

KSNodeTreeModel::~KSNodeTreeModel() = default;

std::vector<KSNodeTreeModel::Item*>
KSNodeTreeModel::WantedChildren(Item& item, std::vector<std::unique_ptr<Item>>& made) const
{
    std::unordered_map<const KSRecord*, Item*> present(item.children.size());
    for (const auto& child : item.children)
        present.emplace(child->watch.Get(), child.get());

    struct Ranked {
        KSRank rank;
        KSSortKey key;
        Item* item;
    };
    std::vector<Ranked> ranked;
    const auto want = [&](KSRecord& record, bool linked) {
        Item* child = std::exchange(present[&record], nullptr);
        if (KSNodePtr node = child ? nullptr : KSMakeNode(record)) {
            child = made.emplace_back(new Item{std::move(node), {&record, m_onDeath}, &item, linked}).get();
            child->hasChildren = child->CanOpen(m_relations);
        }
        if (child)
            ranked.push_back({child->node->SortRank(), child->node->GetSortKey(0), child});
        return false;
    };
    if (!item.parent) {
        for (KSRecord& record : m_roots) {
            if (KSIsTreeRoot(record))
                want(record, false);
        }
    } else if (item.watch && !item.linked) {
        KSVisitTreeChildren(*item.watch, m_relations, want);
    }

    std::ranges::stable_sort(ranked, [](const Ranked& a, const Ranked& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.key.Compare(b.key) < 0;
    });
    std::vector<Item*> wanted(ranked.size());
    std::ranges::transform(ranked, wanted.begin(), &Ranked::item);
    return wanted;
}

void KSNodeTreeModel::Reconcile()
{
    Change change;
    Reconcile(*m_root, change);
    if (!change.begun)
        return;
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& index : before)
        after += ItemAt(index).IsInTree() ? IndexOf(ItemAt(index)) : QModelIndex();
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void KSNodeTreeModel::Reconcile(Item& item, Change& change)
{
    const auto begin = [&] {
        if (!std::exchange(change.begun, true))
            emit layoutAboutToBeChanged();
    };

    if (item.parent && item.hasChildren != item.CanOpen(m_relations)) {
        begin();
        item.hasChildren = !item.hasChildren;
    }
    if (!item.opened)
        return;
    std::vector<std::unique_ptr<Item>> made;
    const std::vector<Item*> wanted = WantedChildren(item, made);
    if (!std::ranges::equal(wanted, item.children, {}, {}, &std::unique_ptr<Item>::get)) {
        begin();
        item.SetChildren(wanted, made);
        std::ranges::move(made, std::back_inserter(change.removed));
    }
    for (const auto& child : item.children)
        Reconcile(*child, change);
}

QModelIndexList KSNodeTreeModel::Find(const KSRecord& record) const
{
    QModelIndexList places;
    Find(*m_root, record, places);
    return places;
}

void KSNodeTreeModel::Find(const Item& item, const KSRecord& record, QModelIndexList& places) const
{
    if (item.watch == &record)
        places += IndexOf(item);
    for (const auto& child : item.children)
        Find(*child, record, places);
}

KSNodeTreeModel::Item& KSNodeTreeModel::ItemAt(const QModelIndex& index) const
{
    return index.isValid() ? *static_cast<Item*>(index.internalPointer()) : *m_root;
}

QModelIndex KSNodeTreeModel::IndexOf(const Item& item) const
{
    return item.parent ? createIndex(item.row, 0, &item) : QModelIndex();
}

KSNodePtr KSNodeTreeModel::NodeAt(const QModelIndex& index) const
{
    return ItemAt(index).node;
}

QModelIndex KSNodeTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    return hasIndex(row, column, parent) ? IndexOf(*ItemAt(parent).children[row]) : QModelIndex();
}

QModelIndex KSNodeTreeModel::parent(const QModelIndex& index) const
{
    return index.isValid() ? IndexOf(*ItemAt(index).parent) : QModelIndex();
}

bool KSNodeTreeModel::hasChildren(const QModelIndex& parent) const
{
    const Item& item = ItemAt(parent);
    return item.opened ? !item.children.empty() : item.hasChildren;
}

int KSNodeTreeModel::rowCount(const QModelIndex& parent) const
{
    Item& item = ItemAt(parent);
    if (!std::exchange(item.opened, true)) {
        std::vector<std::unique_ptr<Item>> made;
        const std::vector<Item*> wanted = WantedChildren(item, made);
        item.SetChildren(wanted, made);
    }
    return static_cast<int>(item.children.size());
}

std::string KSNodeTreeModel::TextOf(const KSNode& node, const QModelIndex&) const
{
    // The blanks that pad an incident's number align nothing in a proportional font.
    return std::string(core::Trim(node.GetCaption()));
}

ui::Icon KSNodeTreeModel::ImageOf(const KSNode& node, const QModelIndex& index) const
{
    return index == m_selected ? node.GetSelectedImage() : node.GetImage();
}
