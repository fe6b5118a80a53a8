#include "desktop/client/forms/relatedpage.h"

#include "desktop/framework/lists/nodelist.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"

#include <QLayout>
#include <QPushButton>

KMRelatedPage::KMRelatedPage(KMDocument& document, KSNodeList* list, KMRelatedSet set)
    : KMManageView(document, set.part),
      m_list(*list),
      m_set(std::move(set)),
      m_buttonColumn(ui::Column{}.layout)
{
    const auto hasSelection = [this] { return m_list.HasSelection(); };
    Handle(m_set.detach, [this] { Detach(); }).When(hasSelection);
    Handle(m_set.launch, [this] { m_list.OpenSelection(); }).When(hasSelection);

    list->setObjectName("related");
    list->setDragDropMode(QAbstractItemView::DragOnly); // A drop is meant for the page's record, not a row's.
    list->SetDeleteAction([this] { Detach(); });
    connect(list, &KSNodeList::SelectionChanged, this, &KMRelatedPage::EnableButtons);

    ui::Row{ui::Grow(list), ui::Column{m_buttonColumn, ui::Stretch}}.AttachTo(this);
    AddButton("attach", "A&ttach...", m_set.attach);
    AddButton("detach", "Deta&ch", m_set.detach);
    AddButton("launch", "&Launch", m_set.launch);
}

QPushButton* KMRelatedPage::AddButton(const char* name, const QString& text, const ui::Command& command)
{
    QPushButton* button = ui::Button(name, text, [this, &command] {
        if (const ui::CommandHandler* handler = HandlerOf(command); handler && handler->IsEnabled())
            handler->Run();
        EnableButtons();
    });
    button->setStatusTip(command.tip);
    m_buttonColumn->addWidget(button);
    m_buttons.emplace_back(button, &command);
    return button;
}

const ui::CommandHandler* KMRelatedPage::HandlerOf(const ui::Command& command) const
{
    return GetRecord() ? ui::FindHandler({this, &GetDocument()}, command) : nullptr;
}

void KMRelatedPage::EnableButtons()
{
    for (const auto& [button, command] : m_buttons) {
        const ui::CommandHandler* handler = HandlerOf(*command);
        button->setEnabled(handler && handler->IsEnabled());
    }
}

void KMRelatedPage::OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint)
{
    KMManageView::OnUpdate(sender, code, hint);
    m_list.viewport()->update();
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
