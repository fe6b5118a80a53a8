#include "desktop/framework/windows/editcommands.h"

#include "desktop/framework/commands.h"
#include "platform/ui/textlimit.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

/// Calls the function with the focused text box, of whichever class that is. False when there is none.
bool WithEdit(const QWidget& window, const auto& function)
{
    QWidget* focused = window.focusWidget();
    if (!focused || !focused->isVisible())
        return false;
    if (auto* line = qobject_cast<QLineEdit*>(focused))
        return function(*line), true;
    if (auto* lines = qobject_cast<QPlainTextEdit*>(focused))
        return function(*lines), true;
    return false;
}

} // namespace

KSEditCommands::KSEditCommands(const QWidget& window) : m_window(window)
{
    const auto isWritable = [this] { return !m_window.focusWidget()->property("readOnly").toBool(); };
    Handle(Cmd::Copy, [this] { WithEdit(m_window, [](auto& edit) { edit.copy(); }); });
    Handle(Cmd::Cut, [this] { WithEdit(m_window, [](auto& edit) { edit.cut(); }); }).When(isWritable);
    // As the paste key does, so that the box's limit holds and one undo takes the paste back.
    Handle(Cmd::Paste, [this] {
        WithEdit(m_window, [](QWidget& edit) { ui::Paste(edit); });
    }).When(isWritable);
    Handle(Cmd::Undo, [this] { WithEdit(m_window, [](auto& edit) { edit.undo(); }); }).When(isWritable);
}

bool KSEditCommands::Apply() const
{
    return WithEdit(m_window, [](auto&) {});
}
