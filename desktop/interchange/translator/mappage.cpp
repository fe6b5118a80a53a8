#include "desktop/interchange/translator/mappage.h"

#include "platform/ui/controls.h"
#include "platform/ui/layout.h"

#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr ui::Text Ignore = "<Ignore>";
constexpr int NoRow = -1;

int SelectedRow(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? NoRow : list.row(selected.first());
}

QPushButton* MoveButton(const char* name, const char* arrows, const char* purpose,
                        std::function<void()> onClick)
{
    QPushButton* button = ui::Button(name, arrows, std::move(onClick));
    button->setToolTip(purpose);
    button->setAccessibleName(purpose);
    return button;
}

} // namespace

KSTranslateMap::KSTranslateMap(KSTranslateOptions& options, KSDirection direction)
    : KSTranslatePage(options),
      m_direction(direction),
      m_available(ui::Make<QListWidget>("available")),
      m_order(ui::Make<QListWidget>("order")),
      m_add(MoveButton("add", ">", "Add the selected column", [this] { AddSelected(); })),
      m_remove(MoveButton("remove", "<", "Remove the selected column", [this] { RemoveSelected(); }))
{
    QPushButton* addAll = MoveButton("addAll", ">>", "Add all columns", [this] { Insert(UnusedColumns()); });
    QPushButton* removeAll = MoveButton("removeAll", "<<", "Remove all columns", [this] { RemoveAll(); });
    ui::Row{
        ui::Grow(ui::Column{"&Korvane Data", m_available}),
        ui::Column{ui::Stretch, m_add, addAll, m_remove, removeAll, ui::Stretch},
        ui::Grow(ui::Column{"&External Data Order", m_order}),
    }
        .AttachTo(this);

    connect(m_available, &QListWidget::itemDoubleClicked, this, &KSTranslateMap::AddSelected);
    connect(m_order, &QListWidget::itemDoubleClicked, this, &KSTranslateMap::RemoveSelected);
    for (QListWidget* list : {m_available, m_order})
        connect(list, &QListWidget::itemSelectionChanged, this, &KSTranslateMap::EnableButtons);
}

void KSTranslateMap::Load()
{
    std::vector<KSColumnIndex> available = UnusedColumns();
    if (m_direction == KSDirection::Import)
        available.push_back(IgnoredColumn);
    Fill(*m_available, available);
    Fill(*m_order, Options().FieldOrder);
    EnableButtons();
}

std::vector<KSColumnIndex> KSTranslateMap::UnusedColumns() const
{
    std::vector<KSColumnIndex> unused;
    for (KSColumnIndex index = 0; KSColumnAt(Options().Table, index); ++index) {
        if (std::ranges::count(Options().FieldOrder, index) == 0)
            unused.push_back(index);
    }
    return unused;
}

void KSTranslateMap::Fill(QListWidget& list, const std::vector<KSColumnIndex>& columns) const
{
    const int selected = SelectedRow(list);
    list.clear();
    for (const KSColumnIndex index : columns) {
        const KSDataColumn* column = KSColumnAt(Options().Table, index);
        auto* item = new QListWidgetItem(column ? ui::ToQt(column->name) : QString(Ignore), &list);
        item->setData(Qt::UserRole, index);
    }
    list.setCurrentRow(selected);
}

void KSTranslateMap::Insert(const std::vector<KSColumnIndex>& columns)
{
    std::vector<KSColumnIndex>& order = Options().FieldOrder;
    const int row = SelectedRow(*m_order);
    order.insert(row == NoRow ? order.end() : order.begin() + row, columns.begin(), columns.end());
    Load();
}

void KSTranslateMap::AddSelected()
{
    if (const QListWidgetItem* item = m_available->item(SelectedRow(*m_available)))
        Insert({item->data(Qt::UserRole).value<KSColumnIndex>()});
}

void KSTranslateMap::RemoveSelected()
{
    if (const int row = SelectedRow(*m_order); row != NoRow)
        Options().FieldOrder.erase(Options().FieldOrder.begin() + row);
    Load();
}

void KSTranslateMap::RemoveAll()
{
    Options().FieldOrder.clear();
    Load();
}

void KSTranslateMap::EnableButtons()
{
    m_add->setEnabled(SelectedRow(*m_available) != NoRow);
    m_remove->setEnabled(SelectedRow(*m_order) != NoRow);
}
