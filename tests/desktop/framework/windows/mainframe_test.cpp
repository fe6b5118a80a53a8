#include "desktop/framework/windows/mainframe.h"

#include "desktop/framework/commands.h"
#include "desktop/framework/dialogs/listdialog.h"
#include "desktop/framework/dialogs/progressdialog.h"
#include "desktop/framework/lists/entitylists.h"
#include "desktop/framework/lists/nodewindows.h"
#include "platform/ui/controls.h"
#include "records/contact.h"
#include "records/notifytrigger.h"
#include "tests/support/framework/apptest.h"

#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QToolBar>
#include <gmock/gmock.h>

using MainFrameTest = AppTest;

namespace {

class FrameWithMenus : public KSMainFrame {
public:
    FrameWithMenus()
    {
        Fill(*menuBar(), {ui::Menu("&File", {Cmd::Open, RecentFilesMenu(), Cmd::Close}), EditMenu({}),
                          ViewMenu(), DatasourceMenu(), ActionsMenu(), WindowMenu({}), HelpMenu()});
        Fill(Toolbar(), {Cmd::NewContact, Cmd::Open, ui::Separator, Cmd::Insert, Cmd::Refresh, Cmd::Delete});
    }

    QList<QAction*> OpenMenu(const QString& title) const
    {
        for (QAction* entry : menuBar()->actions()) {
            if (entry->text() == title) {
                emit entry->menu()->aboutToShow();
                return entry->menu()->actions();
            }
        }
        return {};
    }
};

std::string ShownRights(KSMainFrame& frame)
{
    frame.UpdateCommands();
    std::string shown;
    for (const char* name : {"mayInsert", "mayModify", "mayFetch", "mayDelete"})
        shown += Find(frame, name).isVisible() ? name[3] : '-';
    return shown;
}

} // namespace

TEST_F(MainFrameTest, TheStatusBarShowsUserNotificationsAndRights)
{
    StoreContact("Ann", "Lee").Rights = Right::Insert | Right::Modify;
    StoreContact("Bob", "Lee").Rights = Right::Fetch;
    auto* list = ui::Make<KSContactNodeList>("contacts");
    app.CreateChildWindow(new KSListWindow(list, "Contacts", &app.Cache().Contacts), "Contacts");
    SelectRows(*frame, "contacts", {});
    EXPECT_EQ(ShownRights(*frame), "----");
    SelectRows(*frame, "contacts", {0, 1});
    EXPECT_EQ(ShownRights(*frame), "IMF-");
    EXPECT_EQ(TextOf(*frame, "userPane"), "admin");

    EXPECT_EQ(Find(*frame, "notificationsPane").toolTip(), "No Notifications");
    KSNotifyTrigger notification;
    app.Cache().Notifications.Add(notification);
    frame->UpdateCommands();
    EXPECT_EQ(Find(*frame, "notificationsPane").toolTip(), "Waiting Notifications");

    app.SetStatus("<b>Busy");
    EXPECT_EQ(TextOf(*frame, "statusText"), "<b>Busy");
    frame->AppendToTitle("Other");
    EXPECT_EQ(frame->windowTitle(), "Korvane [Other]");
}

TEST_F(MainFrameTest, TheWindowMenuListsTheWindowsThatAreOpenNow)
{
    frame.reset();
    FrameWithMenus menus;
    ShowWindow(menus);
    for (const char* title : {"R&D", "Sales", "Support"})
        menus.AddWindow(new KSListWindow(new KSContactNodeList, title));
    const qsizetype withThree = menus.OpenMenu("&Window").size();
    Screenshot(menus, "mainframe");
    Press("Ctrl+W");

    const QList<QAction*> items = menus.OpenMenu("&Window");
    ASSERT_EQ(items.size(), withThree - 1);
    EXPECT_TRUE(items.last()->isChecked());
    QAction* first = items[items.size() - 2];
    EXPECT_EQ(first->text(), "&1 R&&D - (0 items found)");
    first->trigger();
    EXPECT_TRUE(ActiveWindow().windowTitle().startsWith("R&D"));

    Trigger(Cmd::ViewToolbar);
    EXPECT_FALSE(menus.Toolbar().isVisible() || IsChecked(Cmd::ViewToolbar));
}

TEST_F(MainFrameTest, APickListStartsWithTheEarlierPicksAndCancelKeepsThem)
{
    KSRecordList picks;
    StoreContact("Ann", "Lee");
    picks.Add(StoreContact("Bob", "Roe"));
    for (const char* button : {"cancel", "ok"}) {
        ExpectDialog("Contacts", [&](QDialog& dialog) { Click(dialog, button); });
        KSListDialog("Contacts", new KSContactNodeList, app.Cache().Contacts, picks).Run();
        ASSERT_EQ(picks.GetCount(), 1u);
        EXPECT_EQ(picks.GetAt(0), app.Cache().Contacts.GetAt(1));
    }

    KSRecordList united;
    KSUniteRecordLists(united, picks, app.Cache().Contacts);
    EXPECT_EQ(united.GetCount(), 3u);
}

TEST_F(MainFrameTest, TheProgressDialogAdvancesAndCannotBeClosed)
{
    KSProgressDialog dialog("Reading contacts.dat");
    const QProgressBar& bar = Find<QProgressBar>(dialog, "progress");
    dialog.StepIt();
    EXPECT_EQ(bar.value(), 1);
    dialog.SetProgress(30'000, 100'000);
    EXPECT_EQ(bar.value(), 30);
    Screenshot(dialog, "progress");
    dialog.SetProgress(0, 0);
    EXPECT_EQ(bar.value(), 100);
    EXPECT_FALSE(dialog.close());
}
