// The desktop client's browser, list and query windows, from one run to the next.
#include "tests/support/client/clienttest.h"

#include "desktop/framework/settings/settings.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/profile.h"
#include "records/records.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;

namespace {

class ClientWindows : public ClientTest {
protected:
    void StoreTwoIncidents()
    {
        KSProject& project = StoreProject("/Tools");
        StoreIncident("Crash on save", project);
        StoreIncident("Slow start", project);
    }

    static QList<QAction*> OpenMenu(const QString& title)
    {
        for (QMenu* menu : Frame().findChildren<QMenu*>()) {
            if (menu->title() == title) {
                emit menu->aboutToShow();
                return menu->actions();
            }
        }
        return {};
    }

    static QList<QAction*> OpenQueryMenu() { return OpenMenu(Cmd::ExecuteQuery.text); }
};

TEST_F(ClientWindows, FirstStartShowsTheBrowserAboveTheIncidents)
{
    ASSERT_THAT(Captions(), ElementsAre("Korvane Browser", "Incidents - (0 items found)"));
    const QRect browser = Window("Korvane Browser").geometry();
    const QRect incidents = Window("Incidents").geometry();
    EXPECT_EQ(browser.bottom() + 1, incidents.top());
    EXPECT_EQ(browser | incidents, Window("Incidents").mdiArea()->viewport()->rect());
    Screenshot(Frame(), "client-first-start");
}

TEST_F(ClientWindows, RestartBringsBackTheOpenWindowsWhereTheyWere)
{
    StoreTwoIncidents();
    Trigger(Cmd::WindowIncidents);
    Trigger(Cmd::FetchAllIncidents);
    Trigger(Cmd::WindowProjects);
    const QRect query(30, 40, 400, 200), projects(100, 120, 350, 180);
    Window("All Incidents").setGeometry(query);
    Window("Projects").setGeometry(projects);

    for (int run = 0; run < 2; ++run) {
        Restart();
        ASSERT_THAT(Captions(), ElementsAre("Korvane Browser", "All Incidents - (2 items found)",
                                            testing::StartsWith("Projects")));
        EXPECT_EQ(Window("All Incidents").geometry(), query);
        EXPECT_EQ(Window("Projects").geometry(), projects);
    }
}

TEST_F(ClientWindows, ARestoredNotificationsWindowStillOffersToFetch)
{
    ExpectMessage("Do you want to fetch all Notifications?", ui::Answer::No);
    Trigger(Cmd::WindowNotifications);
    ASSERT_TRUE(IsChecked(Cmd::WindowNotifications));

    ExpectMessage("Do you want to fetch all Notifications?", ui::Answer::No);
    Restart();
    VerifyExpectations();
    EXPECT_TRUE(IsChecked(Cmd::WindowNotifications));
}

TEST_F(ClientWindows, FirstUseMarksIncidentsAndProjectsToBeFetchedAtStartup)
{
    StoreTwoIncidents();
    ui::Profile("UsedDatasources").Remove(database.Name());
    for (int run = 0; run < 2; ++run) {
        Restart();
        EXPECT_THAT(Captions(), ElementsAre("Korvane Browser", "Incidents - (2 items found)"));
        EXPECT_THAT(ItemsOf(Window("Korvane Browser"), "projectTree"), Contains("Tools"));
    }

    App().Settings().Templates.Find("All Incidents")->RunAtStartup = false;
    App().Settings().WriteDatasource(database.Name());
    Restart();
    EXPECT_THAT(Captions(), Contains("Incidents - (0 items found)"));
}

TEST_F(ClientWindows, CommandOffersToFetchAndTogglesItsWindow)
{
    StoreContact("Ann", "Lee");
    Restart();
    ExpectMessage("Do you want to fetch all Contacts?", ui::Answer::No);
    Trigger(Cmd::WindowContacts);
    EXPECT_TRUE(IsChecked(Cmd::WindowContacts));
    EXPECT_FALSE(IsEnabled(Cmd::Print) || IsEnabled(Cmd::Export));

    Trigger(Cmd::WindowContacts);
    EXPECT_FALSE(IsChecked(Cmd::WindowContacts));

    ExpectMessage("Do you want to fetch all Contacts?", ui::Answer::Yes);
    Trigger(Cmd::WindowContacts);
    EXPECT_THAT(Captions(), ElementsAre("Korvane Browser", testing::_, "Contacts - (1 items found)"));
    EXPECT_TRUE(IsEnabled(Cmd::Print) && IsEnabled(Cmd::Export));

    Trigger(Cmd::CloseAll);
    EXPECT_THAT(Captions(), ElementsAre("Korvane Browser"));
    EXPECT_FALSE(IsEnabled(Cmd::CloseAll));
}

TEST_F(ClientWindows, WindowMenuShowsTheNamedWindowsAndThenTheOpenOnes)
{
    std::vector<std::string> entries;
    for (const QAction* action : OpenMenu("&Window")) {
        const QString keys = action->shortcut().toString();
        entries.push_back(action->isSeparator()
                              ? "-"
                              : (action->text() + (keys.isEmpty() ? "" : " " + keys)).toStdString());
    }
    EXPECT_THAT(entries, ElementsAre("&Browser Ctrl+1", "&Accounts Ctrl+2", "&Contacts Ctrl+3",
                                     "&Incidents Ctrl+4", "&Projects Ctrl+5", "&Notifications Ctrl+6", "-",
                                     "New &Window", "Casca&de", "&Tile", "C&lose All Ctrl+Shift+W", "-",
                                     "&1 Korvane Browser", "&2 Incidents - (0 items found)"));

    // Users has no entry, but its command still shows the list.
    Trigger(Cmd::WindowUsers);
    EXPECT_THAT(Captions(), Contains(testing::StartsWith("Users")));
}

TEST_F(ClientWindows, BrowserRunsItsQueriesAfterLogoffAndLogon)
{
    StoreTwoIncidents();
    Trigger(Cmd::Logoff);
    ExpectLogon();
    Trigger(Cmd::Logon);

    const QWidget& browser = Window("Korvane Browser");
    EXPECT_THAT(ItemsOf(browser, "queries"),
                ElementsAre("All Accounts", "All Contacts", "All Incidents", "All Projects"));
    Choose(browser, "queries", "All Incidents");
    Click(browser, "executeQuery");
    EXPECT_THAT(Captions(), Contains("All Incidents - (2 items found)"));

    Trigger(Cmd::FetchAllProjects);
    EXPECT_EQ(TextOf(browser, "queries"), "All Projects");
}

TEST_F(ClientWindows, QueryMenuIsRebuiltEachTimeItOpens)
{
    StoreTwoIncidents();
    ASSERT_EQ(OpenQueryMenu().size(), 4);
    const auto query = std::make_shared<KSQuery>("Q&A", KSQueryKind::Incidents);
    query->Where = "WHERE Subject = 'Slow start'";
    App().Settings().Templates.Add(query);

    ASSERT_EQ(OpenQueryMenu().size(), 5);
    OpenQueryMenu().last()->trigger();
    EXPECT_THAT(Captions(), Contains("Q&A - (1 items found)"));
}

} // namespace
