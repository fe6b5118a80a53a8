// A program's main window: the area of child windows, and the routing of commands.
#pragma once

#include "platform/ui/menu.h"

#include <QMainWindow>

#include <map>
#include <vector>

class QMdiArea;

namespace ui {

class ChildWindow;

/// A command goes to the active child window (its page, its document, itself), then to this window, then to
/// the application. Each command has one QAction, whose enabled and checked state follows its handler.
class MainWindow : public QMainWindow, public CommandTarget {
public:
    explicit MainWindow(const CommandTarget* application = nullptr);
    ~MainWindow() override;

    /// The program's main window; null while it has none.
    static MainWindow* Current();

    QMdiArea& Area() const { return *m_area; }

    /// Takes the window over, shows it and makes it the active one: maximised if the active one was, unless
    /// the window has been given a placement.
    void AddWindow(ChildWindow* window);

    ChildWindow* ActiveWindow() const;

    /// The open child windows, the bottom one first.
    std::vector<ChildWindow*> Windows() const;

    /// Runs the command as its menu item would. False when it is disabled.
    bool Execute(const Command& command);
    bool IsEnabled(const Command& command) const;

    QAction* Action(const Command& command);

    /// Appends the items to a menu bar, menu or toolbar.
    void Fill(QWidget& bar, const MenuItems& items);

    /// Shows a context menu and returns when it has closed.
    void PopUp(const MenuItems& items, const QPoint& globalPosition);

    /// Brings every action up to date. Runs by itself when the program falls idle.
    virtual void UpdateCommands();

protected:
    virtual CommandRoute Route() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* SubmenuAction(QWidget& parent, const MenuItem& item);
    void UpdateCommandsUnlessModal();

    const CommandTarget* m_application;
    QMdiArea* m_area;
    std::map<const Command*, QAction*> m_actions;
};

} // namespace ui
