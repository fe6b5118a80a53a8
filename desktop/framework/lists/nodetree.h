// The control that shows records with their relations beneath them.
#pragma once

#include "desktop/framework/lists/nodeview.h"
#include "desktop/framework/lists/treerelations.h"

#include <QTreeView>

class KSNodeTreeModel;

/// A project is complete down to its incidents and account; the relations of those are one linked level,
/// which has no children. A branch gets its nodes when it is first opened. Every hint brings the opened
/// branches into step with the records, and what stays keeps its selection and expansion.
class KSNodeTree : public KSNodeViewOn<QTreeView> {
    Q_OBJECT

public:
    /// The top level shows the records of `roots`, but for projects that have a parent. The list must outlive
    /// the control.
    explicit KSNodeTree(const KSRecordList& roots, std::uint32_t relations = KSTreeRelation::All);

    void OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint) override;

    /// The record's places in the branches that have been opened, from the top down.
    QModelIndexList FindNodes(const KSRecord& record) const;

    /// Selects the record's first place, if it has one; a project's is opened up to.
    bool SelectRecord(const KSRecord& record);

signals:
    void SelectionChanged();

protected:
    /// The record's first place, with the projects above it expanded.
    QModelIndex Reveal(const KSRecord& record);

private:
    void Reconcile();

    KSNodeTreeModel* m_model;
};

/// The hierarchy of projects. A project that is created or fetched is brought into view, and opened.
class KSProjectTree : public KSNodeTree {
public:
    using KSNodeTree::KSNodeTree;

    void OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint) override;
};

/// The projects of source control. An entry that a hint names is opened, as its contents have been read.
class KSSourceTree : public KSNodeTree {
public:
    using KSNodeTree::KSNodeTree;

    void OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint) override;
};
