// What a person does at a window. Controls are found by their object names under a window or dialog; one that
// is missing, or that a person could not use, throws and so fails the test.
#pragma once

#include "platform/ui/command.h"

#include <QWidget>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

class QMimeData;

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

/// Null when there is none. A visible control is preferred to a hidden one of the same name.
QWidget* FindControl(const QWidget& root, const char* name);

template <class Control = QWidget>
Control& Find(const QWidget& root, const char* name)
{
    auto* control = dynamic_cast<Control*>(FindControl(root, name));
    if (!control)
        throw std::runtime_error(std::string("No control of the wanted class is named ") + name);
    return *control;
}

/// Shows a top-level window and gives it the keyboard.
void ShowWindow(QWidget& window);

/// Moves the keyboard focus to the control.
void Focus(const QWidget& root, const char* name);

/// Selects what the control holds and types over it. The focus stays in it.
void Type(const QWidget& root, const char* name, const std::string& text);

/// Presses a key or shortcut, such as "Ctrl+S", wherever the focus is.
void Press(const char* keys);

/// Clicks a button, check box or radio button.
void Click(const QWidget& root, const char* name);
void SetChecked(const QWidget& root, const char* name, bool checked);

/// Picks the item of a combo box, or the tab of a tab bar or tab widget, that has this text.
void Choose(const QWidget& root, const char* name, const std::string& item);

/// The text of an edit, label, button or combo box, or of the current tab.
std::string TextOf(const QWidget& root, const char* name);

/// For a combo box or a tab bar, or for a list, table or tree or a widget that holds one: the texts of a
/// column from top to bottom. A tree gives the rows that are not folded away.
std::vector<std::string> ItemsOf(const QWidget& root, const char* name, int column = 0);

/// Rows count as in ItemsOf.
void SelectRows(const QWidget& root, const char* name, const std::vector<int>& rows);
void DoubleClickRow(const QWidget& root, const char* name, int row);

/// What the note at a full box of the window says; empty while it shows none.
std::string LimitNote(const QWidget& window);

/// Drags the data onto the middle of the widget and lets go. False when nothing there takes it.
bool Drop(QWidget& target, const QMimeData& data);
bool DropOnRow(const QWidget& root, const char* name, int row, const QMimeData& data);

/// Chooses the command from the main window's menus. Throws when it is disabled.
void Trigger(const ui::Command& command);
bool IsEnabled(const ui::Command& command);
bool IsChecked(const ui::Command& command);

/// The main window's active child window. Throws when there is none.
QWidget& ActiveWindow();

/// Lets the program work off what is pending, deletions of closed windows included.
void Settle();

/// Runs the event loop until the condition holds. False after a minute.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

/// Saves <name>.png in the folder that KORVANE_SCREENSHOTS names; does nothing without that variable.
void Screenshot(QWidget& window, const std::string& name);
