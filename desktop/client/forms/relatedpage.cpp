#include "desktop/client/forms/relatedpage.h"

#include "desktop/framework/lists/nodelist.h"

KMRelatedPage::KMRelatedPage(KMDocument& document, KSNodeList* list, KMRelatedSet set)
    : KMButtonPage(document, set.part), m_list(*list), m_set(std::move(set))
{
    const auto hasSelection = [this] { return m_list.HasSelection(); };
    Handle(m_set.detach, [this] { Detach(); }).When(hasSelection);

    list->setObjectName("related");
    list->setDragDropMode(QAbstractItemView::DragOnly); // A drop is meant for the page's record, not a row's.
    connect(list, &KSNodeList::SelectionChanged, this, &KMRelatedPage::EnableButtons);

    SetContent(list);
    AddButton("attach", "A&ttach...", m_set.attach);
    AddButton("detach", m_set.detachText, m_set.detach);
    if (m_set.launch) {
        Handle(*m_set.launch, [this] { m_list.OpenSelection(); }).When(hasSelection);
        AddButton("launch", m_set.launchText, *m_set.launch);
    }
}

void KMRelatedPage::OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint)
{
    KMButtonPage::OnUpdate(sender, code, hint);
    m_list.viewport()->update();
    EnableButtons();
}

void KMRelatedPage::Load(KSRecord& record, KSUpdate)
{
    m_set.show(record);
    EnableButtons();
}

void KMRelatedPage::Detach()
{
    KSRecordList selected;
    m_list.GetSelectedRecords(selected);
    if (!selected.IsEmpty() && GetRecord())
        m_set.detachRecords(selected);
}
