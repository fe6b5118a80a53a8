#include "platform/ui/dialog.h"

#include "platform/ui/help.h"
#include "platform/ui/messages.h"

#include <QPushButton>

namespace ui {

Dialog::Dialog(const char* name, const QString& caption, QWidget* parent)
    : QDialog(parent ? parent : DialogParent())
{
    setObjectName(name);
    setWindowTitle(caption);
}

void Dialog::SetContent(const Item& content, QDialogButtonBox::StandardButtons buttons)
{
    m_buttons = new QDialogButtonBox(buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    NameButtons();
    Column{Grow(content), m_buttons}.AttachTo(this);
}

void Dialog::SetHelpTopic(const QString& topic)
{
    QPushButton* help = m_buttons->addButton(QDialogButtonBox::Help);
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QPushButton::clicked, this, [topic] { ShowHelp(topic); });
    NameButtons();
}

int Dialog::exec()
{
    const WaitCursorPause pause;
    return QDialog::exec();
}

void Dialog::NameButtons()
{
    using enum QDialogButtonBox::StandardButton;
    constexpr std::pair<QDialogButtonBox::StandardButton, const char*> names[] = {
        {Ok, "ok"},     {Cancel, "cancel"}, {Close, "close"}, {Apply, "apply"},
        {Help, "help"}, {Yes, "yes"},       {No, "no"}};
    for (const auto& [which, name] : names) {
        if (QPushButton* button = m_buttons->button(which))
            button->setObjectName(name);
    }
}

} // namespace ui
