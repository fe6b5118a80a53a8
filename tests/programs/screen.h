// An X display with a window manager, and a person at its keyboard.
#pragma once

#include "tests/programs/workstation.h"

class Screen {
public:
    /// What the workstation starts from now on shows here.
    explicit Screen(Workstation& workstation);
    ~Screen();

    /// Waits until a window with this title has the keyboard, and it is not the one that was waited for
    /// last: one message box often follows another. Throws if none comes.
    Screen& In(const std::string& title);

    /// "Return", "alt+y", "ctrl+s".
    Screen& Press(const std::string& key);
    Screen& Type(const std::string& text);

private:
    struct Window {
        std::string id;
        std::string title;
        bool operator==(const Window&) const = default;
    };

    Window Focused() const;

    Workstation& m_workstation;
    std::unique_ptr<ChildProcess> m_server;
    std::unique_ptr<ChildProcess> m_windowManager;
    Window m_current;
};
