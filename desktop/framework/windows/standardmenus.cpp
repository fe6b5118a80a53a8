// The menus that both desktop programs have.
#include "desktop/framework/windows/mainframe.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/windows/texts.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/documentmanager.h"

#include <QMdiArea>
#include <QMenu>

namespace {

ui::MenuItems Joined(ui::MenuItems first, const ui::MenuItems& second)
{
    first.push_back(ui::Separator);
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

QString NumberedItem(int number, const QString& name)
{
    constexpr int LastMnemonic = 9;
    return number <= LastMnemonic ? FrameTexts::NumberedItem(number, ui::MenuText(name)) : ui::MenuText(name);
}

} // namespace

ui::MenuItem KSMainFrame::RecentFilesMenu()
{
    return ui::Menu("Recent &Files", {}, [this](QMenu& menu) {
        int number = 0;
        for (const std::filesystem::path& file : ui::DocumentManager::RecentFiles()) {
            QAction* item = menu.addAction(NumberedItem(++number, ui::ToQt(file.filename().native())), this,
                                           [file] { App().Documents().Open(file); });
            item->setStatusTip(ui::ToQt(file.native()));
        }
        if (number == 0)
            menu.addAction(FrameTexts::NoRecentFiles)->setEnabled(false);
    });
}

ui::MenuItem KSMainFrame::EditMenu(const ui::MenuItems& own)
{
    return ui::Menu("&Edit", Joined({Cmd::Undo, ui::Separator, Cmd::Cut, Cmd::Copy, Cmd::Paste}, own));
}

ui::MenuItem KSMainFrame::ViewMenu()
{
    return ui::Menu("&View", {Cmd::ViewToolbar, Cmd::ViewStatusBar, ui::Separator}, [this](QMenu& menu) {
        if (const ui::ChildWindow* window = ActiveWindow())
            Fill(menu, window->ViewMenu());
    });
}

ui::MenuItem KSMainFrame::DatasourceMenu()
{
    return ui::Menu("&Datasource", {Cmd::Insert, Cmd::Update, Cmd::Refresh, Cmd::Delete, ui::Separator,
                                    Cmd::Logon, Cmd::Logoff});
}

ui::MenuItem KSMainFrame::ActionsMenu()
{
    return ui::Menu("&Actions", {}, [this](QMenu& menu) {
        const ui::ChildWindow* window = ActiveWindow();
        Fill(menu, window && !window->ActionsMenu().empty() ? window->ActionsMenu()
                                                            : ui::MenuItems{Cmd::OpenSelection});
    });
}

ui::MenuItem KSMainFrame::WindowMenu(const ui::MenuItems& own)
{
    const ui::MenuItems arranging = {Cmd::NewWindow, Cmd::Cascade, Cmd::Tile, Cmd::CloseAll, ui::Separator};
    return ui::Menu("&Window", Joined(own, arranging), [this](QMenu& menu) {
        int number = 0;
        for (QMdiSubWindow* child : Area().subWindowList()) {
            auto* window = qobject_cast<ui::ChildWindow*>(child);
            if (!window || window->IsClosed())
                continue;
            QAction* item = menu.addAction(NumberedItem(++number, window->windowTitle()), window,
                                           &ui::ChildWindow::Activate);
            item->setCheckable(true);
            item->setChecked(window == ActiveWindow());
        }
    });
}

ui::MenuItem KSMainFrame::HelpMenu()
{
    return ui::Menu("&Help", {Cmd::Help, Cmd::HelpIndex, Cmd::UsingHelp, Cmd::ContextHelp, ui::Separator,
                              Cmd::TipOfTheDay, Cmd::About});
}
