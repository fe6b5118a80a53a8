#pragma once

#include "platform/ui/messages.h"

/// For its lifetime the wait cursor is on and the status bar says what the program is doing.
class [[nodiscard]] KSActivity {
public:
    explicit KSActivity(const QString& status);
    ~KSActivity();

private:
    ui::WaitCursor m_cursor;
};
