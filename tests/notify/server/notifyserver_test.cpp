#include "notify/server/notifyserver.h"

#include "notify/server/koralertsrv.h"
#include "tests/notify/notifytest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Server : public NotifyTest {
protected:
    ~Server() override { KNStopServer(); }

    static void SetInterval(int seconds)
    {
        const KNServerOptions options{.Interval = seconds};
        EXPECT_EQ(KNSetOptions(&options), KEResult::Ok);
    }

    KNNotifyServer server;
};
INSTANTIATE_TEST_SUITE_P(, Server, BothDatabases(), DatabaseName);

TEST_P(Server, TellsEachConcernedUserOnce)
{
    database.AddUser("bob");
    AddIncident(1, "bob", "ann");
    AddIncident(2, "ann", "ANN");
    AddIncident(3, "ann", "");
    database.Execute("INSERT INTO Account (Code, UserID) VALUES ('O''Brien', 'rep'), ('Nobody', NULL)");
    database.Execute(
        "INSERT INTO Project (Name, Lead) VALUES ('/A', 'top'), ('/A/B', 'mid'), ('/A/B/C', 'low'), "
        "('/A/Same', 'top'), ('/Missing/Orphan', 'own')");

    const struct {
        std::int16_t type;
        const char* key;
        std::vector<std::string> expected;
    } cases[] = {
        {NotifyType::Incident, "1", {"ann", "bob"}},
        {NotifyType::Incident, "2", {"ann"}},
        {NotifyType::Incident, " +3rd", {"ann"}},
        {NotifyType::Incident, "4", {}},          // gone
        {NotifyType::Incident, "4294967297", {}}, // not 1
        {NotifyType::Account, "O'Brien", {"rep"}},
        {NotifyType::Account, "Nobody", {}},
        {NotifyType::Project, "/A", {"top"}},
        {NotifyType::Project, "/A/B/C", {"low", "mid"}},
        {NotifyType::Project, "/A/Same", {"top"}},
        {NotifyType::Project, "/Missing/Orphan", {"own"}},
        {NotifyType::Project, "/A/Gone", {}},
        {NotifyType::Contact, "1", {}},
        {NotifyType::Group, "Testers", {}},
        {NotifyType::User, "bob", {"admin", "bob"}},
        {NotifyType::Configuration, "Configuration", {"admin", "bob"}},
        {10, "unknown", {}},
    };
    for (const auto& c : cases) {
        AddTrigger(c.type, c.key);
        server.RunPass();
        EXPECT_EQ(Notified(), c.expected) << c.key;
        EXPECT_EQ(database.Count("Notify_Trigger"), 0) << c.key;
        database.Execute("DELETE FROM Notify");
    }
    EXPECT_EQ(server.Processed(), std::ssize(cases));
    EXPECT_EQ(server.State(), 0);
}

TEST_P(Server, NotificationSaysWhatTheTriggerSaid)
{
    const std::string columns =
        "SELECT SourceID, Type, Action, Options, KeyValue, Description, NotifyDate FROM ";
    AddIncident(1, "ann", "");
    AddTrigger(NotifyType::Incident, "1");
    const auto trigger = database.Rows(columns + "Notify_Trigger");

    server.RunPass();
    EXPECT_EQ(database.Rows(columns + "Notify"), trigger);
}

TEST_P(Server, FailedTriggerStaysWholeAndHoldsUpNoOther)
{
    AddIncident(1, "ann", "zed");
    AddIncident(2, "bob", "");
    AddTrigger(NotifyType::Incident, "1");
    AddTrigger(NotifyType::Incident, "2");
    Refuse("INSERT", "NEW.DestinationID = 'zed'");

    testing::internal::CaptureStderr();
    server.RunPass();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("admin\nzed\n1\nAbout 1\n2\n3\n"));
    EXPECT_THAT(Notified(), ElementsAre("bob"));
    EXPECT_EQ(server.State(), KNServerState::Error);
    EXPECT_EQ(server.Queued(), 1);
    EXPECT_EQ(server.Processed(), 1);

    StopRefusing();
    server.RunPass();
    EXPECT_THAT(Notified(), ElementsAre("bob", "ann", "zed"));
    EXPECT_EQ(server.Queued(), 0);
}

TEST_P(Server, UnreadableRecordIsNotTakenForADeletedOne)
{
    AddTrigger(NotifyType::Account, "ACME");
    database.Execute("ALTER TABLE Account RENAME TO Elsewhere");
    server.RunPass();
    EXPECT_EQ(database.Count("Notify_Trigger"), 1);
}

TEST_P(Server, HiddenRecordIsForgottenLikeADeletedOne)
{
    database.AddUser("ann");
    database.Execute("INSERT INTO Group_Security (GroupID) VALUES ('Barred')");
    database.Execute("INSERT INTO Group_Security (GroupID, ProjectFetch) VALUES ('Readers', 1)");
    database.Execute("INSERT INTO Project_Security VALUES ('ann', '/Secret', 'Barred'), ('ann', "
                     "'/Secret/Open', 'Readers')");
    database.Execute("INSERT INTO Project (Name, Lead) VALUES ('/Secret', 'bob'), ('/Secret/Open', 'cat')");
    AddTrigger(NotifyType::Project, "/Secret");
    AddTrigger(NotifyType::Project, "/Secret/Open");

    KSLogonBlock logon(database.Name(), "ann", TestDatabase::Password, LogonFlag::KeepSession);
    ASSERT_EQ(KELogon(&logon), KEResult::Ok);
    testing::internal::CaptureStderr();
    server.RunPass();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("[-2] admin\n/Secret\n"));
    EXPECT_THAT(Notified(), ElementsAre("cat"));
    EXPECT_EQ(database.Count("Notify_Trigger"), 0);
    EXPECT_EQ(server.Queued(), 0);
    EXPECT_EQ(server.Processed(), 2);

    testing::internal::CaptureStderr();
    server.RunPass();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), IsEmpty());
}

TEST_P(Server, NotifyInsertsAllOrNoneAndLeavesTheTrigger)
{
    AddIncident(1, "ann", "zed");
    AddTrigger(NotifyType::Incident, "1");
    KSNotifyList triggers;
    ASSERT_EQ(KEFetchNotificationTriggers(&triggers, nullptr, nullptr, KEFlag::Row), KEResult::Ok);

    Refuse("INSERT", "NEW.DestinationID = 'zed'");
    EXPECT_EQ(server.Notify(*triggers.GetAt(0)), KEResult::Failed);
    EXPECT_THAT(Notified(), IsEmpty());

    StopRefusing();
    const int processed = KNGetProcessed();
    EXPECT_EQ(KNNotify(triggers.GetAt(0)), KEResult::Ok);
    EXPECT_THAT(Notified(), ElementsAre("ann", "zed"));
    EXPECT_EQ(database.Count("Notify_Trigger"), 1);
    EXPECT_EQ(KNGetProcessed(), processed);
}

TEST_P(Server, RefusesWhatItsStateDoesNotAllow)
{
    using namespace KNServerResult;
    using KNServerState::Running, KNServerState::Started;
    const struct {
        int (*call)();
        int result;
        int state;
    } steps[] = {
        {KNStopServer, NotStarted, 0},
        {KNSuspendServer, NotStarted, 0},
        {KNResumeServer, NotStarted, 0},
        {KNStartServer, KEResult::Ok, Started | Running},
        {KNStartServer, AlreadyStarted, Started | Running},
        {KNResumeServer, AlreadyRunning, Started | Running},
        {KNSuspendServer, KEResult::Ok, Started},
        {KNSuspendServer, NotRunning, Started},
        {KNStartServer, AlreadyStarted, Started},
        {KNResumeServer, KEResult::Ok, Started | Running},
        {KNSuspendServer, KEResult::Ok, Started},
        {KNStopServer, KEResult::Ok, 0},
    };
    SetInterval(LongInterval);
    for (const auto& step : steps) {
        EXPECT_EQ(step.call(), step.result) << &step - steps;
        EXPECT_EQ(KNGetState(), step.state) << &step - steps;
    }
    EXPECT_EQ(KNSetOptions(nullptr), KEResult::NullArgument);
    EXPECT_EQ(KNNotify(nullptr), KEResult::NullArgument);
}

TEST_P(Server, WorksInTheBackgroundAndPausesBetweenTriggers)
{
    constexpr int Triggers = 50;
    AddIncident(1, "ann", "bob");
    for (int i = 0; i < Triggers; ++i)
        AddTrigger(NotifyType::Incident, "1");
    const int before = KNGetProcessed();

    SetInterval(LongInterval);
    ASSERT_EQ(KNStartServer(), KEResult::Ok);
    SetInterval(0);
    ASSERT_TRUE(Eventually([&] { return KNGetProcessed() > before; }));

    ASSERT_EQ(KNSuspendServer(), KEResult::Ok);
    EXPECT_EQ(KNGetState(), KNServerState::Started);
    EXPECT_EQ(database.Count("Notify"), 2 * (KNGetProcessed() - before));
    EXPECT_EQ(database.Count("Notify_Trigger"), KNGetQueue());

    AddTrigger(NotifyType::Incident, "1");
    ASSERT_EQ(KNResumeServer(), KEResult::Ok);
    ASSERT_TRUE(Eventually([&] { return KNGetProcessed() == before + Triggers + 1; }));
    EXPECT_EQ(database.Count("Notify"), 2 * (Triggers + 1));
}

TEST_P(Server, ErrorBitStaysUntilTheStop)
{
    KELogoff();
    SetInterval(1);
    ASSERT_EQ(KNStartServer(), KEResult::Ok);
    ASSERT_TRUE(Eventually([] { return KNGetState() & KNServerState::Error; }));

    KNSuspendServer();
    EXPECT_EQ(KNGetState(), KNServerState::Started | KNServerState::Error);
    KNStopServer();
    EXPECT_EQ(KNGetState(), 0);
}

TEST(PeriodicThread, IntervalBelowOneSecondDoesNotSpin)
{
    std::atomic<int> passes = 0;
    KNPeriodicThread thread([&](const std::stop_token&) { ++passes; }, -5);
    const auto start = std::chrono::steady_clock::now();
    thread.Start();
    ASSERT_TRUE(Eventually([&] { return passes >= 2; }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

} // namespace
