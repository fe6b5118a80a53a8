// The Edit menu's commands for the text box that has the focus.
#pragma once

#include "platform/ui/command.h"

class QWidget;

class KSEditCommands : public ui::CommandTarget {
public:
    /// For the text boxes inside `window`.
    explicit KSEditCommands(const QWidget& window);

    /// Whether the focus is in a text box. Otherwise the commands mean records, and belong to others.
    bool Apply() const;

private:
    const QWidget& m_window;
};
