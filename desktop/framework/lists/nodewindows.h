// The child windows that show nodes rather than a document's form.
#pragma once

#include "desktop/framework/lists/nodeview.h"
#include "platform/ui/childwindow.h"

#include <memory>

class KSNodeList;
class KSNodeTree;

/// Hands the record commands to the selected nodes, as one batch, and enables each while a selected node
/// allows it. A derived window replaces a command with Handle.
class KSMDIChildWnd : public ui::ChildWindow, public KSUpdateListener {
public:
    KSNodes GetSelectedNodes() const { return m_view.GetSelectedNodes(); }
    void GetSelectedRecords(KSRecordList& records) const { m_view.GetSelectedRecords(records); }

    /// The rights that the user has on any of the selected records.
    KSRights SelectedRights() const;

    void OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint) override;

protected:
    /// Takes the view over.
    explicit KSMDIChildWnd(KSNodeView* view);

private:
    void HandleOnNodes(const ui::Command& command, KSNodeTest test, std::function<bool(KSNode&)> run);

    KSNodeView& m_view;
};

/// One list, under a caption that counts its records.
///
///     KSListWindow(new KSAccountNodeList, "Accounts", &App().Cache().Accounts)
class KSListWindow : public KSMDIChildWnd {
public:
    /// Takes the list control over; `records` must outlive the window.
    KSListWindow(KSNodeList* list, const QString& title, const KSRecordList* records = nullptr);
    ~KSListWindow() override;

    KSNodeList& List() const { return m_list; }

    /// The caption without the count.
    const QString& Title() const { return m_title; }
    void SetTitle(const QString& title);

    /// Shows a list of the window's own, such as a query's result.
    void SetRecordList(std::unique_ptr<KSRecordList> records);
    const KSRecordList* GetRecordList() const;
    bool HasRecords() const;

    /// What printing and export start from: the selected records, or all when none is selected. True when
    /// those are fewer than all.
    bool CollectRecords(KSRecordList& records) const;

private:
    void UpdateCaption();

    KSNodeList& m_list;
    QString m_title;
    std::unique_ptr<KSRecordList> m_ownRecords;
};

class KSTreeWindow : public KSMDIChildWnd {
public:
    /// Takes the tree over.
    KSTreeWindow(KSNodeTree* tree, const QString& title);

    KSNodeTree& Tree() const { return m_tree; }

protected:
    /// Puts a bar above the tree, and takes it over.
    void AddBar(QWidget* bar);

private:
    KSNodeTree& m_tree;
};
