#include "notify/panel/serverdialog.h"

#include "engine/kordata.h"
#include "notify/panel/serversession.h"
#include "platform/ui/profile.h"
#include "records/notifytrigger.h"
#include "tests/support/database/testdatabase.h"
#include "tests/support/windows/windowtest.h"

#include <QSpinBox>

namespace {

class Panel : public WindowTest {
protected:
    void SetUp() override
    {
        ui::Profile("Application").Set("LastAdminID", "admin");
        session.emplace(KNCommandLine{.DataSource = database.Name()});
        panel.emplace(*session);
        ShowWindow(*panel);
    }

    void ExpectLogon(const char* password, const char* button = "ok")
    {
        ExpectDialog("logonDialog", [=, this](QDialog& dialog) {
            EXPECT_EQ(TextOf(dialog, "dataSource"), database.Name());
            EXPECT_EQ(TextOf(dialog, "user"), "admin");
            EXPECT_EQ(TextOf(dialog, "password"), "");
            Type(dialog, "password", password);
            Click(dialog, button);
        });
    }

    void StartUp(ui::Answer minimize = ui::Answer::No)
    {
        ExpectLogon(TestDatabase::Password);
        ExpectMessage("minimize the notification server window?", minimize);
        Click(*panel, "startup");
    }

    void ChangeInterval(int shown, int chosen)
    {
        ExpectDialog("Notification Interval", [=](QDialog& dialog) {
            Screenshot(dialog, "alertinterval");
            auto& interval = Find<QSpinBox>(dialog, "interval");
            EXPECT_EQ(interval.value(), shown);
            interval.setValue(chosen);
            Click(dialog, "ok");
        });
        Click(*panel, "options");
    }

    /// The status, and the commands that are enabled.
    std::string State()
    {
        std::string state = TextOf(*panel, "status") + ":";
        for (const std::string name : {"startup", "shutdown", "pause", "resume"})
            state += Find(*panel, name.c_str()).isEnabled() ? " " + name : "";
        return state;
    }

    ui::Profile DataSourceSection() { return ui::Profile("Datasource." + database.Name()); }

    TestDatabase database;
    std::optional<KNServerSession> session;
    std::optional<KNServerDialog> panel;
};

TEST_F(Panel, RunsTheServerAndRemembersItsInterval)
{
    DataSourceSection().Set("ServerInterval", 600);
    EXPECT_EQ(State(), "Not running: startup");

    StartUp();
    EXPECT_EQ(State(), "Running: shutdown pause");
    EXPECT_EQ(TextOf(*panel, "dataSource"), database.Name());
    EXPECT_EQ(ui::FromQt(panel->windowTitle()), "Korvane Notification Server - [" + database.Name() + "]");

    const std::string oneMore = std::to_string(KNGetProcessed() + 1);
    KSNotifyTrigger trigger("admin", NotifyAction::Modify, NotifyType::User, "admin");
    ASSERT_EQ(KEInsertNotifyTrigger(&trigger, KEFlag::Row), KEResult::Ok);
    ChangeInterval(600, 1);
    ASSERT_TRUE(WaitUntil([&] { return TextOf(*panel, "processed") == oneMore; }));
    EXPECT_EQ(database.Count("Notify"), 1);
    Screenshot(*panel, "alertpanel");

    Click(*panel, "pause");
    EXPECT_EQ(State(), "Not running: shutdown resume");
    Click(*panel, "resume");
    EXPECT_EQ(State(), "Running: shutdown pause");
    Click(*panel, "shutdown");
    EXPECT_EQ(State(), "Not running: startup");
    EXPECT_EQ(DataSourceSection().GetNumber("ServerInterval", 0), 1);
    EXPECT_EQ(ui::Profile("Application").GetText("LastNotifyID"), "admin");
}

TEST_F(Panel, CountsTheTriggersOfRecordsThatTheServerMayNotRead)
{
    database.AddUser("ann");
    database.Execute("INSERT INTO Group_Security (GroupID) VALUES ('Barred')");
    database.Execute("INSERT INTO Project_Security VALUES ('ann', '/Secret', 'Barred')");
    database.Execute("INSERT INTO Project (Name, Lead) VALUES ('/Secret', 'bob')");
    ExpectDialog("logonDialog", [](QDialog& dialog) {
        Type(dialog, "user", "ann");
        Type(dialog, "password", TestDatabase::Password);
        Click(dialog, "ok");
    });
    ExpectMessage("minimize the notification server window?", ui::Answer::No);
    Click(*panel, "startup");

    const std::string oneMore = std::to_string(KNGetProcessed() + 1);
    KSNotifyTrigger trigger("ann", NotifyAction::Modify, NotifyType::Project, "/Secret");
    ASSERT_EQ(KEInsertNotifyTrigger(&trigger, KEFlag::Row), KEResult::Ok);
    ChangeInterval(30, 1);
    ASSERT_TRUE(WaitUntil([&] { return TextOf(*panel, "processed") == oneMore; }));
    EXPECT_EQ(TextOf(*panel, "queue"), "0");
    EXPECT_EQ(database.Count("Notify_Trigger"), 0);
    Screenshot(*panel, "alertpanel-hidden");
}

TEST_F(Panel, ChosenIntervalHoldsOverTheRememberedOne)
{
    DataSourceSection().Set("ServerInterval", 600);
    ChangeInterval(30, 45);
    StartUp(ui::Answer::Yes);
    EXPECT_TRUE(panel->isMinimized());
    EXPECT_EQ(session->Interval(), 45);
}

TEST_F(Panel, AsksAgainAfterARefusedLogonUntilCancelled)
{
    ExpectLogon("wrong");
    ExpectMessage("Invalid Password");
    ExpectLogon("", "cancel");
    Click(*panel, "startup");
    EXPECT_EQ(State(), "Not running: startup");
}

TEST_F(Panel, AsksBeforeClosingARunningServer)
{
    StartUp();
    ExpectMessage("Are you sure you want to shutdown", ui::Answer::No);
    EXPECT_FALSE(panel->close());
    EXPECT_EQ(State(), "Running: shutdown pause");

    ExpectMessage("Are you sure you want to shutdown", ui::Answer::Yes);
    Click(*panel, "close");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(KNGetState(), 0);
}

TEST_F(Panel, ClosingWhilePausedShutsDownWithoutAQuestion)
{
    StartUp();
    Click(*panel, "pause");
    Click(*panel, "close");

    EXPECT_EQ(KNGetState(), 0);
    KSNotifyList triggers;
    EXPECT_EQ(KEFetchNotificationTriggers(&triggers, nullptr, nullptr, KEFlag::Row), KEResult::NotLoggedOn);
    EXPECT_TRUE(DataSourceSection().Has("ServerInterval"));
}

} // namespace
