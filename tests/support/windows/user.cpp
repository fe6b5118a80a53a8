#include "tests/support/windows/user.h"

#include "platform/ui/childwindow.h"
#include "platform/ui/mainwindow.h"
#include "platform/ui/tabstrip.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QTreeView>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtWidgets/qtestsupport_widgets.h>

#include <algorithm>

namespace {

constexpr int PatienceInMilliseconds = 60'000;

/// Runs the action as the handling of an event. Only then does Qt hold back what the action passes to
/// deleteLater until it has returned, as it does in the program.
void Perform(std::function<void()> action)
{
    struct Performer : QObject {
        std::function<void()> action;
        void customEvent(QEvent*) override { action(); }
    } performer;
    performer.action = std::move(action);
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&performer, &event);
    Settle();
}

QWidget& Reach(const QWidget& root, const char* name)
{
    QWidget& control = Find(root, name);
    if (!control.isEnabled() || !control.isVisibleTo(control.window()))
        throw std::runtime_error(std::string("The control is disabled or hidden: ") + name);
    if (!control.window()->isActiveWindow())
        ShowWindow(*control.window());
    if (control.focusPolicy() != Qt::NoFocus || control.focusProxy())
        Perform([&] { control.setFocus(Qt::MouseFocusReason); });
    return control;
}

/// The control itself, or the first of that class inside it.
template <class Control>
Control* Within(QWidget& widget)
{
    auto* control = qobject_cast<Control*>(&widget);
    return control ? control : widget.findChild<Control*>();
}

QAbstractItemView& ItemView(QWidget& widget)
{
    auto* view = Within<QAbstractItemView>(widget);
    if (!view)
        throw std::runtime_error("The control has no rows: " + widget.objectName().toStdString());
    return *view;
}

std::vector<QModelIndex> RowsOf(const QAbstractItemView& view)
{
    std::vector<QModelIndex> rows;
    const auto* tree = qobject_cast<const QTreeView*>(&view);
    for (QModelIndex row = view.model()->index(0, 0, view.rootIndex()); row.isValid();
         row = tree ? tree->indexBelow(row) : row.siblingAtRow(row.row() + 1))
        rows.push_back(row);
    return rows;
}

QTabBar* TabBar(QWidget& widget)
{
    return qobject_cast<QAbstractItemView*>(&widget) ? nullptr : Within<QTabBar>(widget);
}

ui::TabStrip* Strip(QWidget& widget)
{
    return qobject_cast<QAbstractItemView*>(&widget) ? nullptr : Within<ui::TabStrip>(widget);
}

std::string WithoutMnemonic(QString text)
{
    return text.remove('&').toStdString();
}

void SendText(QWidget& control, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, text == "\n" ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&control, &press);
}

ui::MainWindow& MainWindow()
{
    if (!ui::MainWindow::Current())
        throw std::runtime_error("There is no main window");
    return *ui::MainWindow::Current();
}

QAction& CurrentAction(const ui::Command& command)
{
    QAction* action = MainWindow().Action(command);
    MainWindow().UpdateCommands();
    return *action;
}

} // namespace

QWidget* FindControl(const QWidget& root, const char* name)
{
    const QList<QWidget*> named = root.findChildren<QWidget*>(name);
    const auto visible = std::ranges::find_if(named, [&](QWidget* one) { return one->isVisibleTo(&root); });
    return visible != named.end() ? *visible : named.value(0);
}

void ShowWindow(QWidget& window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window, PatienceInMilliseconds))
        throw std::runtime_error("The window does not become active; is a modal one over it?");
    Settle();
}

void Focus(const QWidget& root, const char* name)
{
    Reach(root, name);
}

void Type(const QWidget& root, const char* name, const std::string& text)
{
    // Key by key as far as that is quick; the rest of a long text arrives as if pasted.
    constexpr qsizetype SingleKeys = 100;

    QWidget& control = Reach(root, name);
    if (control.property("readOnly").toBool())
        throw std::runtime_error(std::string("The control is read-only: ") + name);
    QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&control, Qt::Key_Delete);
    const std::u32string characters = QString::fromStdString(text).toStdU32String();
    for (const char32_t character : characters.substr(0, SingleKeys))
        SendText(control, QString::fromUcs4(&character, 1));
    if (characters.size() > SingleKeys)
        SendText(control, QString::fromStdU32String(characters.substr(SingleKeys)));
    Settle();
}

void Press(const char* keys)
{
    if (!QApplication::activeWindow())
        ShowWindow(QApplication::activeModalWidget() ? *QApplication::activeModalWidget() : MainWindow());
    QWidget* target =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    const QKeyCombination key = QKeySequence(keys)[0];
    Perform([&] { QTest::keyClick(target, key.key(), key.keyboardModifiers()); });
}

void Click(const QWidget& root, const char* name)
{
    auto& button = dynamic_cast<QAbstractButton&>(Reach(root, name));
    Perform([&] { button.click(); });
}

void SetChecked(const QWidget& root, const char* name, bool checked)
{
    if (Find<QAbstractButton>(root, name).isChecked() != checked)
        Click(root, name);
}

void Choose(const QWidget& root, const char* name, const std::string& item)
{
    QWidget& control = Reach(root, name);
    const std::vector<std::string> items = ItemsOf(root, name);
    const int index = static_cast<int>(std::ranges::find(items, item) - items.begin());
    if (index == std::ssize(items))
        throw std::runtime_error(std::string(name) + " has no item " + item);

    if (auto* box = qobject_cast<QComboBox*>(&control)) {
        Perform([&] {
            box->setCurrentIndex(index);
            emit box->activated(index);
            emit box->textActivated(QString::fromStdString(item));
        });
    } else if (ui::TabStrip* strip = Strip(control)) {
        Perform([&] { QTest::mouseClick(strip, Qt::LeftButton, {}, strip->TabRect(index).center()); });
    } else if (QTabBar* tabs = TabBar(control)) {
        Perform([&] { tabs->setCurrentIndex(index); });
    } else {
        SelectRows(root, name, {index});
    }
}

std::string TextOf(const QWidget& root, const char* name)
{
    QWidget& control = Find(root, name);
    if (const auto* button = qobject_cast<QAbstractButton*>(&control))
        return WithoutMnemonic(button->text());
    if (const ui::TabStrip* strip = Strip(control))
        return WithoutMnemonic(strip->TabText(strip->Current()));
    if (const QTabBar* tabs = TabBar(control))
        return WithoutMnemonic(tabs->tabText(tabs->currentIndex()));
    for (const char* property : {"plainText", "currentText", "text"}) {
        if (const QVariant text = control.property(property); text.isValid())
            return text.toString().toStdString();
    }
    throw std::runtime_error(std::string("The control has no text: ") + name);
}

std::string LimitNote(const QWidget& window)
{
    const auto* note = window.findChild<QLabel*>("limitNote", Qt::FindDirectChildrenOnly);
    return note && note->isVisible() ? note->text().toStdString() : std::string();
}

std::vector<std::string> ItemsOf(const QWidget& root, const char* name, int column)
{
    QWidget& control = Find(root, name);
    std::vector<std::string> items;
    if (const auto* box = qobject_cast<QComboBox*>(&control)) {
        for (int index = 0; index < box->count(); ++index)
            items.push_back(box->itemText(index).toStdString());
    } else if (const ui::TabStrip* strip = Strip(control)) {
        for (int index = 0; index < strip->Count(); ++index)
            items.push_back(WithoutMnemonic(strip->TabText(index)));
    } else if (const QTabBar* tabs = TabBar(control)) {
        for (int index = 0; index < tabs->count(); ++index)
            items.push_back(WithoutMnemonic(tabs->tabText(index)));
    } else {
        for (const QModelIndex& row : RowsOf(ItemView(control)))
            items.push_back(row.siblingAtColumn(column).data().toString().toStdString());
    }
    return items;
}

void SelectRows(const QWidget& root, const char* name, const std::vector<int>& rows)
{
    QAbstractItemView& view = ItemView(Reach(root, name));
    const std::vector<QModelIndex> all = RowsOf(view);
    QItemSelection selection;
    for (const int row : rows)
        selection.select(all.at(row), all.at(row));
    Perform([&] {
        view.setFocus();
        if (!rows.empty())
            view.selectionModel()->setCurrentIndex(all[rows.back()], QItemSelectionModel::NoUpdate);
        view.selectionModel()->select(selection,
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
}

void DoubleClickRow(const QWidget& root, const char* name, int row)
{
    QAbstractItemView& view = ItemView(Reach(root, name));
    const QModelIndex index = RowsOf(view).at(row);
    view.scrollTo(index);
    const QPoint place = (view.visualRect(index) & view.viewport()->rect()).center();
    Perform([&] {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, place);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, place);
    });
}

static bool DropAt(QWidget& target, const QPoint& point, const QMimeData& data)
{
    // Through the native window, so that Qt finds the widget that is to have it.
    QWindow* window = target.window()->windowHandle();
    const QPoint place = target.mapTo(target.window(), point);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(place, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QDragMoveEvent move(place, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QDropEvent drop(place, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QDragLeaveEvent leave;
    Perform([&] {
        QCoreApplication::sendEvent(window, &enter);
        move.setAccepted(enter.isAccepted());
        QCoreApplication::sendEvent(window, &move);
        QCoreApplication::sendEvent(window, move.isAccepted() ? static_cast<QEvent*>(&drop) : &leave);
    });
    return move.isAccepted() && drop.isAccepted();
}

bool Drop(QWidget& target, const QMimeData& data)
{
    return DropAt(target, target.rect().center(), data);
}

bool DropOnRow(const QWidget& root, const char* name, int row, const QMimeData& data)
{
    QAbstractItemView& view = ItemView(Reach(root, name));
    return DropAt(*view.viewport(), view.visualRect(RowsOf(view).at(row)).center(), data);
}

void Trigger(const ui::Command& command)
{
    QAction& action = CurrentAction(command);
    if (!action.isEnabled())
        throw std::runtime_error("The command is disabled: " + std::string(command.tip.View()));
    Perform([&] { action.trigger(); });
}

bool IsEnabled(const ui::Command& command)
{
    return CurrentAction(command).isEnabled();
}

bool IsChecked(const ui::Command& command)
{
    return CurrentAction(command).isChecked();
}

QWidget& ActiveWindow()
{
    if (!MainWindow().ActiveWindow())
        throw std::runtime_error("No child window is active");
    return *MainWindow().ActiveWindow();
}

void Settle()
{
    // One round can post the work of the next: a deletion, then a layout, then a paint.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool WaitUntil(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, PatienceInMilliseconds);
}

void Screenshot(QWidget& window, const std::string& name)
{
    const QString folder = qEnvironmentVariable("KORVANE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    Settle();
    if (ui::MainWindow::Current())
        MainWindow().UpdateCommands();
    QDir().mkpath(folder);
    window.grab().save(folder + '/' + QString::fromStdString(name) + ".png");
}
