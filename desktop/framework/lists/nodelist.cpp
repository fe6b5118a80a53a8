#include "desktop/framework/lists/nodelist.h"

#include "desktop/framework/lists/nodelistmodel.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>
#include <unordered_set>

namespace {

/// Up to this many changed rows are dealt with one by one; more, all at once.
constexpr std::size_t FewRows = 16;

/// A column is fitted to this many rows, up to this many characters.
constexpr int SampleRows = 40;
constexpr int WidestColumn = 56;

} // namespace

KSNodeList::KSNodeList(const KSColumnTable& columns) : m_model(new KSNodeListModel(columns, this))
{
    setObjectName("records");
    Attach(*m_model);
    setShowGrid(false);
    setWordWrap(false);
    setAlternatingRowColors(true);

    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(std::max(fontMetrics().height(), iconSize) * 4 / 3);

    QHeaderView* header = horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setStretchLastSection(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
    FitColumns();

    connect(header, &QHeaderView::sectionClicked, this, &KSNodeList::OnColumnClick);
    connect(m_model, &KSNodeModel::RecordsDied, this, &KSNodeList::RemoveDead);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &KSNodeList::SelectionChanged);
}

void KSNodeList::SetRecordList(const KSRecordList* records)
{
    m_records = records;
    Refill();
}

void KSNodeList::ShowRecords(const KSRecordList& records)
{
    if (&records != &m_snapshot) {
        m_snapshot.DeleteAll();
        m_snapshot.Append(records);
    }
    SetRecordList(&m_snapshot);
}

void KSNodeList::ShowNodes(const KSNodes& nodes)
{
    Rearrange([&] {
        m_model->Clear();
        m_model->Prepend(nodes);
        m_model->Sort(m_order);
    });
}

void KSNodeList::Refill()
{
    KSNodes nodes;
    if (m_records) {
        nodes.reserve(m_records->GetCount());
        for (KSRecord& record : *m_records) {
            if (KSNodePtr node = CreateNode(record))
                nodes.push_back(std::move(node));
        }
    }
    ShowNodes(nodes);
}

void KSNodeList::OnUpdate(const QObject*, KSUpdate code, const KSUpdateHint* hint)
{
    if (!m_records)
        return;
    if (code == KSUpdate::General || code == KSUpdate::Refresh)
        return Refill();
    if (!hint || !Accepts(*hint)) {
        // Stars, pictures and the names of other records may have changed all the same.
        RemoveDead();
        return viewport()->update();
    }
    if (code == KSUpdate::Deleted)
        return RemoveDeleted(*hint);

    RemoveDead();
    const std::vector<KSRecord*> records = hint->Records();
    if (code == KSUpdate::Modified)
        ShowModified(records);
    else if (code != KSUpdate::Inserted || IsInStep(records))
        ShowFetched(records);
    else
        Refill();
}

bool KSNodeList::IsInStep(const std::vector<KSRecord*>& records) const
{
    return m_records->GetCount() == m_model->Nodes().size() &&
           std::ranges::all_of(records, [this](const KSRecord* record) {
               return m_records->Contains(*record) == (FindNode(*record) != nullptr);
           });
}

void KSNodeList::ShowModified(const std::vector<KSRecord*>& records)
{
    if (records.size() > FewRows)
        return viewport()->update();
    for (const KSRecord* record : records) {
        if (const KSNodePtr node = FindNode(*record))
            m_model->Repaint(*node);
    }
}

void KSNodeList::ShowFetched(const std::vector<KSRecord*>& records)
{
    KSNodes added;
    bool inOrder = true;
    for (KSRecord* record : records) {
        if (const KSNodePtr shown = FindNode(*record))
            inOrder = m_order.empty() ||
                      (inOrder && records.size() <= FewRows && m_model->IsInOrder(*shown, m_order));
        else if (KSNodePtr node = m_records->Contains(*record) ? CreateNode(*record) : nullptr)
            added.push_back(std::move(node));
    }
    if (added.empty() && inOrder)
        return ShowModified(records);
    Rearrange([&] {
        m_model->Prepend(added);
        m_model->Sort(m_order);
    });
}

void KSNodeList::RemoveDeleted(const KSUpdateHint& hint)
{
    Rearrange([&] {
        m_model->RemoveIf(
            [&](const KSRecord& record) { return hint.Concerns(&record) || !m_records->Contains(record); });
    });
}

void KSNodeList::RemoveDead()
{
    if (m_model->HasDeadNodes())
        Rearrange([] {});
}

void KSNodeList::Rearrange(const std::function<void()>& change)
{
    const int count = GetCount();
    const KSNodePtr current = m_model->NodeAt(currentIndex());
    const KSNodes selected = GetSelectedNodes();

    Quietly([&] {
        m_model->Rearrange(change);
        Reselect(selected, current.get());
    });
    if (!m_columnsFitted)
        FitColumns();
    emit SelectionChanged();
    if (GetCount() != count)
        emit CountChanged();
}

void KSNodeList::Reselect(const KSNodes& selected, const KSNode* current)
{
    // A refill makes new nodes for the same records.
    const auto successor = [this](const KSNode& node) {
        return node.GetRecord() ? FindNode(*node.GetRecord()).get() : &node;
    };
    std::unordered_set<const KSNode*> wanted;
    for (const KSNodePtr& node : selected)
        wanted.insert(successor(*node));
    current = current ? successor(*current) : nullptr;

    QItemSelection selection;
    int currentRow = -1;
    const KSNodes& nodes = m_model->Nodes();
    for (int row = 0; row < GetCount() && !wanted.empty(); ++row) {
        const int first = row;
        for (; row < GetCount() && wanted.erase(nodes[row].get()); ++row) {
            if (currentRow < 0 || nodes[row].get() == current)
                currentRow = row;
        }
        if (row > first)
            selection.append({m_model->index(first, 0), m_model->index(row - 1, m_model->columnCount() - 1)});
    }
    // Where the selected records are all gone, nothing is selected: a command must not pass to a row that
    // the user did not pick.
    if (selection.isEmpty()) {
        if (selected.empty())
            SelectItem(0);
        return;
    }
    selectionModel()->select(selection, QItemSelectionModel::Select);
    MakeCurrent(currentRow, QItemSelectionModel::NoUpdate);
}

bool KSNodeList::SelectItem(int row)
{
    if (row < 0 || row >= GetCount())
        return false;
    MakeCurrent(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

void KSNodeList::MakeCurrent(int row, QItemSelectionModel::SelectionFlags command)
{
    // The row comes into view, but the columns stay where the user has scrolled them.
    const int left = horizontalScrollBar()->value();
    executeDelayedItemsLayout();
    selectionModel()->setCurrentIndex(m_model->index(row, 0), command);
    if (isVisible())
        scrollTo(currentIndex());
    horizontalScrollBar()->setValue(left);
}

int KSNodeList::GetCount() const
{
    return m_model->rowCount();
}

KSNodePtr KSNodeList::NodeAt(int row) const
{
    return m_model->NodeAt(m_model->index(row, 0));
}

KSNodePtr KSNodeList::FindNode(const KSRecord& record) const
{
    return m_model->Find(record);
}

void KSNodeList::SortBy(KSSortOrder order)
{
    m_order = std::move(order);
    Rearrange([this] { m_model->Sort(m_order); });
    const KSSortColumn major = m_order.empty() ? KSSortColumn{-1} : m_order.front();
    horizontalHeader()->setSortIndicator(major.column, major.order);
}

void KSNodeList::OnColumnClick(int column)
{
    const Qt::KeyboardModifiers keys = QGuiApplication::keyboardModifiers();
    KSSortOrder order = keys & Qt::ShiftModifier ? m_order : KSSortOrder();
    std::erase(order, KSSortColumn{column});
    order.push_back({column, keys & Qt::ControlModifier ? Qt::DescendingOrder : Qt::AscendingOrder});
    SortBy(std::move(order));
}

void KSNodeList::FitColumns()
{
    const QFontMetrics metrics = fontMetrics();
    const int character = metrics.horizontalAdvance('0');
    const int step = GetCount() / SampleRows + 1;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        int width = m_model->Columns()[column].width * character;
        for (int row = 0; row < GetCount(); row += step)
            width = std::max(width, metrics.horizontalAdvance(m_model->index(row, column).data().toString()));
        const int icon = column == 0 ? style()->pixelMetric(QStyle::PM_SmallIconSize) + character : 0;
        width = std::min(width, WidestColumn * character) + icon + 2 * character;
        setColumnWidth(column, std::max(width, horizontalHeader()->sectionSizeHint(column)));
    }
    m_columnsFitted = GetCount() > 0;
}
