#include "desktop/framework/dialogs/listdialog.h"

#include "desktop/framework/lists/nodelist.h"
#include "platform/ui/controls.h"

#include <QLabel>
#include <QPushButton>

void KSUniteRecordLists(KSRecordList& target, const KSRecordList& first, const KSRecordList& second)
{
    target.DeleteAll();
    target.Append(first);
    target.Append(second);
}

void KSSubtractRecordLists(KSRecordList& target, const KSRecordList& first, const KSRecordList& second)
{
    target.DeleteAll();
    for (KSRecord& record : first) {
        if (!second.Contains(record))
            target.Add(record);
    }
}

KSListDialog::KSListDialog(const QString& caption, KSNodeList* list, const KSRecordList& candidates,
                           KSRecordList& picks, const ui::Item& below)
    : ui::Dialog("listDialog", caption), m_list(*list), m_picks(picks)
{
    list->setObjectName("records");
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->SetDeleteAction({});
    list->SetOpenAction([this](KSNode&) { accept(); });
    list->ShowRecords(candidates);
    list->clearSelection();
    for (int row = 0; !picks.IsEmpty() && row < list->GetCount(); ++row) {
        if (picks.Contains(*list->NodeAt(row)->GetRecord()))
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    SetContent(ui::Column{ui::Label("label", caption + ':'), ui::Grow(list), below});
    const auto enableOk = [this] { OkButton()->setEnabled(m_list.HasSelection()); };
    connect(list, &KSNodeList::SelectionChanged, this, enableOk);
    enableOk();
    resize(fontMetrics().averageCharWidth() * 110, fontMetrics().height() * 26);
}

void KSListDialog::accept()
{
    if (!m_list.HasSelection())
        return;
    m_picks.DeleteAll();
    m_list.GetSelectedRecords(m_picks);
    ui::Dialog::accept();
}
