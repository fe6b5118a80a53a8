#include "platform/ui/mainwindow.h"

#include "platform/ui/childwindow.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>

namespace ui {
namespace {

MainWindow* currentWindow = nullptr;

void ShowState(QAction& action, const CommandHandler* handler)
{
    action.setEnabled(handler && handler->IsEnabled());
    action.setCheckable(handler && handler->IsCheckable());
    action.setChecked(handler && handler->IsChecked());
}

} // namespace

MainWindow::MainWindow(const CommandTarget* application) : m_application(application), m_area(new QMdiArea)
{
    currentWindow = this;
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_area);

    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &MainWindow::UpdateCommandsUnlessModal);
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    // The child windows go first, while they can still reach this one.
    qDeleteAll(m_area->subWindowList());
    if (currentWindow == this)
        currentWindow = nullptr;
}

MainWindow* MainWindow::Current()
{
    return currentWindow;
}

void MainWindow::AddWindow(ChildWindow* window)
{
    const ChildWindow* active = ActiveWindow();
    const bool maximised = active && active->isMaximized();
    m_area->addSubWindow(window);
    window->ShowFirstTime(m_area->viewport()->rect(), maximised);
    m_area->setActiveSubWindow(window);
    // The area would give the keys to the first control, whichever one the content has named.
    if (window->widget() && window->widget()->focusProxy())
        window->widget()->setFocus();
}

ChildWindow* MainWindow::ActiveWindow() const
{
    auto* window = qobject_cast<ChildWindow*>(m_area->currentSubWindow());
    return window && !window->IsClosed() ? window : nullptr;
}

std::vector<ChildWindow*> MainWindow::Windows() const
{
    std::vector<ChildWindow*> windows;
    for (QMdiSubWindow* child : m_area->subWindowList(QMdiArea::StackingOrder)) {
        if (auto* window = qobject_cast<ChildWindow*>(child); window && !window->IsClosed())
            windows.push_back(window);
    }
    return windows;
}

CommandRoute MainWindow::Route() const
{
    const ChildWindow* active = ActiveWindow();
    CommandRoute route = active ? active->Route() : CommandRoute();
    route.push_back(this);
    if (m_application)
        route.push_back(m_application);
    return route;
}

bool MainWindow::Execute(const Command& command)
{
    const CommandHandler* handler = ui::FindHandler(Route(), command);
    if (!handler || !handler->IsEnabled())
        return false;
    handler->Run();
    return true;
}

bool MainWindow::IsEnabled(const Command& command) const
{
    const CommandHandler* handler = ui::FindHandler(Route(), command);
    return handler && handler->IsEnabled();
}

QAction* MainWindow::Action(const Command& command)
{
    QAction*& action = m_actions[&command];
    if (!action) {
        action = new QAction(command.icon, command.text, this);
        action->setStatusTip(command.tip);
        action->setWhatsThis(command.tip);
        action->setShortcut(QKeySequence(command.shortcut));
        if (!action->shortcut().isEmpty()) {
            const QString keys = action->shortcut().toString(QKeySequence::NativeText);
            action->setToolTip(action->toolTip() + " (" + keys + ")");
        }
        connect(action, &QAction::triggered, this, [this, &command] { Execute(command); });
        addAction(action); // Its shortcut works whether or not a menu holds it just now.
    }
    return action;
}

void MainWindow::Fill(QWidget& bar, const MenuItems& items)
{
    for (const MenuItem& item : items) {
        if (item.command) {
            bar.addAction(Action(*item.command));
        } else if (!item.title.isEmpty()) {
            bar.addAction(SubmenuAction(bar, item));
        } else {
            auto* separator = new QAction(&bar);
            separator->setSeparator(true);
            bar.addAction(separator);
        }
    }
}

QAction* MainWindow::SubmenuAction(QWidget& parent, const MenuItem& item)
{
    auto* menu = new QMenu(item.title, &parent);
    Fill(*menu, item.items);
    connect(menu, &QMenu::aboutToShow, this, [this, menu, item] {
        if (item.addCurrentItems) {
            menu->clear();
            qDeleteAll(menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
            Fill(*menu, item.items);
            item.addCurrentItems(*menu);
        }
        UpdateCommands();
    });
    return menu->menuAction();
}

void MainWindow::PopUp(const MenuItems& items, const QPoint& globalPosition)
{
    QMenu menu(this);
    Fill(menu, items);
    UpdateCommands();
    menu.exec(globalPosition);
}

void MainWindow::UpdateCommands()
{
    const CommandRoute route = Route();
    for (const auto& [command, action] : m_actions)
        ShowState(*action, ui::FindHandler(route, *command));
}

void MainWindow::UpdateCommandsUnlessModal()
{
    // A modal box interrupts an operation half-way, and no command can be given under it.
    if (!QApplication::activeModalWidget())
        UpdateCommands();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A shortcut can follow the key that enables it without an idle moment between them.
    if (event->type() == QEvent::ShortcutOverride && watched == (focusWidget() ? focusWidget() : this))
        UpdateCommandsUnlessModal();
    return QMainWindow::eventFilter(watched, event);
}

} // namespace ui
