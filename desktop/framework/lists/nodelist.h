// The control in which every list of records is shown. Those of the entities are in entitylists.h.
#pragma once

#include "desktop/framework/lists/nodeview.h"
#include "records/base/recordlist.h"

#include <QTableView>

class KSNodeListModel;

/// One node for each record of a list. A click on a header sorts by that column, with Ctrl in descending
/// order; with Shift it adds the column to those that are sorted by. The selection stays with its records,
/// and a row goes by itself when its record dies.
class KSNodeList : public KSNodeViewOn<QTableView> {
    Q_OBJECT

public:
    /// The table must outlive the list.
    explicit KSNodeList(const KSColumnTable& columns);

    /// Shows that list and follows it as hints arrive. It must outlive the control, or be replaced in time.
    void SetRecordList(const KSRecordList* records);
    const KSRecordList* GetRecordList() const { return m_records; }

    /// Shows exactly the records that the list holds now, without keeping the list.
    void ShowRecords(const KSRecordList& records);

    /// Shows nodes that stand for something else than records.
    void ShowNodes(const KSNodes& nodes);

    void OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint) override;

    int GetCount() const;

    /// Null for a row that is not there, and for a record that is not shown.
    KSNodePtr NodeAt(int row) const;
    KSNodePtr FindNode(const KSRecord& record) const;

    /// Selects that row alone and scrolls to it. False when there is no such row.
    bool SelectItem(int row);

    /// Sorts now, and whenever records are added or fetched.
    void SortBy(KSSortOrder order);

signals:
    void SelectionChanged();
    void CountChanged();

protected:
    /// Whether the hint is about what this list shows.
    virtual bool Accepts(const KSUpdateHint& /*hint*/) const { return false; }

    /// Null leaves the record out.
    virtual KSNodePtr CreateNode(KSRecord& /*record*/) const { return nullptr; }

private:
    void Refill();
    bool IsInStep(const std::vector<KSRecord*>& records) const;
    void ShowFetched(const std::vector<KSRecord*>& records);
    void ShowModified(const std::vector<KSRecord*>& records);
    void RemoveDeleted(const KSUpdateHint& hint);
    void RemoveDead();
    void Rearrange(const std::function<void()>& change);
    void Reselect(const KSNodes& selected, const KSNode* current);
    void MakeCurrent(int row, QItemSelectionModel::SelectionFlags command);
    void OnColumnClick(int column);
    void FitColumns();

    KSNodeListModel* m_model;
    KSRecordList m_snapshot;
    const KSRecordList* m_records = nullptr;
    KSSortOrder m_order;
    bool m_columnsFitted = false;
};
