// What a list or tree shows in one row, and what the commands do to it.
#pragma once

#include "desktop/framework/nodes/column.h"
#include "desktop/framework/nodes/transfer.h"
#include "platform/ui/icon.h"
#include "records/base/recordbase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A tree sorts siblings by this first.
enum class KSRank {
    Query,
    Project,
    Account,
    Contact,
    Document,
    Source,
    Notification,
    Incident,
    User,
    Group,
    Report,
    Version
};

/// What all nodes of one class have in common.
struct KSNodeKind {
    KSRank sortRank;
    ui::Icon image;
    KSClipboardFormat format;
    KSColumnTable columns;
};

/// Stands for one record, which it does not own. Once the record has died, ask nothing but IsAlive, GetRecord
/// and CanDrop.
class KSNode {
public:
    /// The kind must outlive the node.
    KSNode(KSRecord* record, const KSNodeKind& kind) : m_record(record), m_kind(kind) {}
    KSNode(const KSNode&) = delete;
    virtual ~KSNode() = default;

    /// Null once it has died, and for a node that stands for something else than a record.
    KSRecord* GetRecord() const { return m_record.Get(); }

    /// The record of a living node, as the class that the node was made for.
    template <class Record>
    Record& As() const
    {
        return static_cast<Record&>(*GetRecord());
    }

    virtual bool IsAlive() const { return GetRecord() != nullptr; }

    KSRank SortRank() const { return m_kind.sortRank; }
    const KSColumnTable& GetColumnTable() const { return m_kind.columns; }
    KSClipboardFormat GetClipboardFormat() const { return m_kind.format; }

    /// A column beyond the table is empty, and equal for all nodes.
    std::string GetColumnText(int column) const;
    KSSortKey GetSortKey(int column) const;
    int Compare(const KSNode& other, int column) const;

    /// The label in a tree; by default the first column.
    virtual std::string GetCaption() const { return GetColumnText(0); }
    virtual ui::Icon GetImage() const { return m_kind.image; }
    virtual ui::Icon GetSelectedImage() const { return GetImage(); }

    virtual bool CanCut() const { return false; }
    virtual bool CanCopy() const { return false; }
    virtual bool CanSendMail() const { return false; }
    virtual bool CanInsert() const { return false; }
    virtual bool CanDelete() const { return false; }
    virtual bool CanUpdate() const { return false; }
    virtual bool CanRefresh() const { return false; }
    virtual bool CanPrint() const { return false; }

    // The commands give false for failure or Cancel, which stops a command on several nodes.
    bool Cut() { return Copy() && Remove(); }
    virtual bool Copy();
    virtual bool Remove() { return Delete(); }
    virtual bool SendMail() { return false; }
    virtual bool Insert() { return false; }
    virtual bool Delete() { return false; }
    virtual bool Update() { return false; }
    virtual bool Refresh() { return false; }
    virtual bool Print(bool /*preview*/) { return false; }

    /// The user has selected the node.
    virtual void OnSelect() {}

    /// The user has double-clicked the node or pressed Return on it.
    virtual void Open() {}

    /// What dropping a record of that format here would mean; Qt::IgnoreAction refuses it.
    virtual Qt::DropAction CanDrop(KSClipboardFormat /*format*/) const { return Qt::IgnoreAction; }

    /// CanDrop for the record that a drag carries.
    Qt::DropAction AcceptsData(const QMimeData& data) const;

    /// Links the dragged record and this one, in memory only. False when it is refused or fails.
    bool OnDrop(const QMimeData& data);

    /// Null for a node that cannot be dragged.
    std::unique_ptr<QMimeData> MakeDragData() const;

protected:
    /// Gets only records of the formats that CanDrop accepts.
    virtual bool Drop(KSRecord& /*dropped*/) { return false; }

private:
    KSRef<KSRecord> m_record;
    const KSNodeKind& m_kind;
};

/// Shared, so that a node outlasts a command that takes its row away.
using KSNodePtr = std::shared_ptr<KSNode>;
using KSNodes = std::vector<KSNodePtr>;

/// One of the Can... tests.
using KSNodeTest = bool (KSNode::*)() const;

/// Runs the command, as one batch, on each living node that passes the test, until it fails for one.
bool KSRunOnNodes(const KSNodes& nodes, KSNodeTest test, const std::function<bool(KSNode&)>& command);
