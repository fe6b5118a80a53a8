#include "desktop/client/forms/buttonpage.h"

#include "platform/ui/controls.h"

#include <QLayout>
#include <QPushButton>

KMButtonPage::KMButtonPage(KMDocument& document, KSRecordBits parts)
    : KMManageView(document, parts), m_buttonColumn(ui::Column{}.layout)
{
}

void KMButtonPage::SetContent(const ui::Item& content)
{
    ui::Row{ui::Grow(content), ui::Column{m_buttonColumn, ui::Stretch}}.AttachTo(this);
}

QPushButton* KMButtonPage::AddButton(const char* name, const QString& text, const ui::Command& command)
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

const ui::CommandHandler* KMButtonPage::HandlerOf(const ui::Command& command) const
{
    return GetRecord() ? ui::FindHandler({this, &GetDocument()}, command) : nullptr;
}

void KMButtonPage::EnableButtons()
{
    for (const auto& [button, command] : m_buttons) {
        const ui::CommandHandler* handler = HandlerOf(*command);
        button->setEnabled(handler && handler->IsEnabled());
    }
}
