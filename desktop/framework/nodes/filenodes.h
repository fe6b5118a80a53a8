// The nodes of the files that hang off an incident. Opening one fetches a copy and shows it.
#pragma once

#include "desktop/framework/nodes/node.h"

class KSAttachedDocument;
class KSSource;

/// An incident that is dropped on it gets a copy of its record.
class KSFileNode : public KSNode {
public:
    Qt::DropAction CanDrop(KSClipboardFormat format) const override;

protected:
    using KSNode::KSNode;

    bool Drop(KSRecord& dropped) override;
};

class KSDocumentNode : public KSFileNode {
public:
    static const KSNodeKind& Kind();
    explicit KSDocumentNode(KSAttachedDocument& document);

    void Open() override;
};

class KSSourceNode : public KSFileNode {
public:
    static const KSNodeKind& Kind();
    explicit KSSourceNode(KSSource& source, const KSNodeKind& kind = Kind());

    std::string GetCaption() const override;
    ui::Icon GetImage() const override;
    void Open() override;
};

/// One version in a source file's history.
class KSSourceHistoryNode : public KSSourceNode {
public:
    static const KSNodeKind& Kind();
    explicit KSSourceHistoryNode(KSSource& entry) : KSSourceNode(entry, Kind()) {}
};
