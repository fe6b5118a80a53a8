// Message boxes and the wait cursor. Only for the thread that owns the windows.
#pragma once

#include "platform/core/message.h"

#include <QString>
#include <optional>

class QMessageBox;
class QWidget;

namespace ui {

using core::Answer;
using core::Buttons;
using core::Severity;

/// The text is plain, never markup. Without a caption the box carries the program's name. Return presses
/// the default answer's button, or else the first.
Answer ShowMessage(const QString& text, Severity severity, Buttons buttons = Buttons::Ok,
                   const QString& caption = {}, std::optional<Answer> defaultAnswer = {});

/// A word that is wider than the box's lines cannot wrap, and would push the rest of the text out of sight:
/// it is cut in its middle, with "…" at the cut. ShowMessage does this; a box made elsewhere calls it once
/// its text is set.
void FitLongWords(QMessageBox& box);

void Inform(const QString& text);
void Warn(const QString& text);
void ShowError(const QString& text);
Answer Ask(const QString& question, Buttons buttons = Buttons::YesNo);

/// The window that a box or dialog belongs over just now; null when the program shows none.
QWidget* DialogParent();

/// Shows the wait cursor for its lifetime.
class [[nodiscard]] WaitCursor {
public:
    WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    ~WaitCursor();
};

/// Sets any wait cursor aside for its lifetime, while the user is asked something.
class [[nodiscard]] WaitCursorPause {
public:
    WaitCursorPause();
    WaitCursorPause(const WaitCursorPause&) = delete;
    ~WaitCursorPause();

private:
    int m_depth = 0;
};

/// For its lifetime core::ShowMessage shows a box, from whichever thread it is called.
///
/// The windows' thread may be waiting for a lock that the caller holds. So another thread does not wait for a
/// box that has only OK, and its question counts as cancelled unless the box comes up within a few seconds.
class MessagePresenter {
public:
    MessagePresenter();
    MessagePresenter(const MessagePresenter&) = delete;
    ~MessagePresenter();

private:
    core::Presenter m_previous;
};

} // namespace ui
