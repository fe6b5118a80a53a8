// Menus and toolbars, written as they look. MainWindow::Fill makes them real.
#pragma once

#include "platform/ui/command.h"

#include <functional>
#include <vector>

class QMenu;

namespace ui {

struct MenuItem;
using MenuItems = std::vector<MenuItem>;

/// A command, a submenu or a separator:
///
///     {Cmd::Open, ui::Separator, ui::Menu("&Contacts", {Cmd::AttachContacts, Cmd::DetachContacts})}
struct MenuItem {
    MenuItem() = default;
    MenuItem(const Command& command) : command(&command) {}

    const Command* command = nullptr;
    QString title;
    MenuItems items;
    std::function<void(QMenu&)> addCurrentItems;
};

inline const MenuItem Separator;

/// With `addCurrentItems` the menu is built anew each time it opens: its fixed items, then what that adds.
inline MenuItem Menu(const QString& title, MenuItems items, std::function<void(QMenu&)> addCurrentItems = {})
{
    MenuItem menu;
    menu.title = title;
    menu.items = std::move(items);
    menu.addCurrentItems = std::move(addCurrentItems);
    return menu;
}

/// A name that is data, such as a file's, as the text of a menu item: its ampersands are no mnemonics.
inline QString MenuText(QString name)
{
    return name.replace('&', "&&");
}

} // namespace ui
