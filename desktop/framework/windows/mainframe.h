// The base of both desktop programs' main windows.
#pragma once

#include "desktop/framework/windows/editcommands.h"
#include "platform/ui/mainwindow.h"

class KSStatusBar;

/// Has the status bar, opens dropped files, and carries out the commands that are about files, windows and
/// help. A derived class lays out its menus and toolbar from the command table and the menus below:
///
///     Fill(*menuBar(), {ui::Menu("&File", {Cmd::Open, RecentFilesMenu(), Cmd::Exit}), EditMenu({}), ...});
///     Fill(Toolbar(), {Cmd::Open, ui::Separator, Cmd::Insert});
class KSMainFrame : public ui::MainWindow {
public:
    KSMainFrame();

    /// The program's main frame; null while it has none.
    static KSMainFrame* Current();

    /// The text stays in the status bar until the next.
    void SetStatus(const QString& text);

    /// Shows the name, in place of an earlier one, in brackets after the program's.
    void AppendToTitle(std::string_view name);

    QToolBar& Toolbar() const { return *m_toolbar; }

    void UpdateCommands() override;

protected:
    virtual bool HasWaitingNotifications() const;

    // The menus that both programs have. `own` is what the program adds.
    ui::MenuItem RecentFilesMenu();
    ui::MenuItem EditMenu(const ui::MenuItems& own);
    ui::MenuItem ViewMenu();
    ui::MenuItem DatasourceMenu();
    ui::MenuItem ActionsMenu();
    ui::MenuItem WindowMenu(const ui::MenuItems& own);
    ui::MenuItem HelpMenu();

    ui::CommandRoute Route() const override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void HandleFileCommands();
    void HandleWindowCommands();
    void HandleHelpCommands();

    KSEditCommands m_editCommands{*this};
    QToolBar* m_toolbar;
    KSStatusBar* m_statusBar;
};
