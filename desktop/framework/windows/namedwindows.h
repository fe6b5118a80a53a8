// A window of the Window menu, which is open once at most and is saved under its title.
#pragma once

#include "platform/ui/childwindow.h"

#include <typeinfo>

struct KSNamedWindow {
    /// The class is the window's alone, and is constructed from the title.
    template <class Window>
    static KSNamedWindow Of(const ui::Command& command, ui::Text title)
    {
        return {command, title, typeid(Window),
                [](const QString& caption) -> ui::ChildWindow* { return new Window(caption); }};
    }

    bool Is(const ui::ChildWindow& window) const { return typeid(window) == type; }

    /// Null while it is not open.
    ui::ChildWindow* FindOpen() const;

    /// Opens it, or brings it to the front.
    void Show() const;

    const ui::Command& command;
    ui::Text title;
    const std::type_info& type;
    ui::ChildWindow* (*create)(const QString& title);
};
