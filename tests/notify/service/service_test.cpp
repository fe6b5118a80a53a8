#include "platform/core/files.h"
#include "platform/core/installation.h"
#include "tests/notify/notifytest.h"
#include "tests/support/childprocess.h"
#include "tests/support/environmentvariable.h"

#include <csignal>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

std::string Built(const char* path)
{
    return core::LibraryDirectory().parent_path() / path;
}

class Service : public NotifyTest {
protected:
    ChildProcess Peer(const char* role, const char* user = TestDatabase::Administrator)
    {
        return ChildProcess({Built("tests/alertpeer"), role, database.Name(), user, TestDatabase::Password});
    }

    void FileIncident(const char* requester, const char* assignee)
    {
        ChildProcess filer({Built("examples/fileincident"), database.Name(), requester, "/Tools", "v1.0",
                            assignee, "Crash on save"},
                           TestDatabase::Password);
        ASSERT_EQ(filer.Wait(), 0) << filer.Output();
    }

    void AddBacklog(int triggers)
    {
        AddIncident(1, "ann", "bob");
        KEBeginTransaction();
        for (int i = 0; i < triggers; ++i) {
            KSNotifyTrigger trigger("admin", NotifyAction::Modify, NotifyType::Incident, "1",
                                    std::to_string(i));
            EXPECT_EQ(KEInsertNotifyTrigger(&trigger, KEFlag::Row), KEResult::Ok);
        }
        ASSERT_EQ(KEEndTransaction(0), KEResult::Ok);
    }

    void ExpectEachNotifiedOnce(int triggers)
    {
        EXPECT_EQ(database.Count("Notify"), 2 * triggers);
        EXPECT_EQ(database.Count("(SELECT DISTINCT Description, DestinationID FROM Notify) AS Pairs"),
                  2 * triggers);
    }

    const TemporaryDirectory configuration;
    const EnvironmentVariable profile{"XDG_CONFIG_HOME", configuration.Path()};
    const EnvironmentVariable noDisplay[3] = {
        {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}};
};
INSTANTIATE_TEST_SUITE_P(, Service, BothDatabases(), DatabaseName);

TEST_P(Service, IncidentFiledFromCReachesItsAssignee)
{
    database.AddUser("ann");
    database.AddUser("bob");
    FileIncident("ann", "bob");

    ChildProcess server = Peer("server");
    ASSERT_EQ(server.Wait(), 0) << server.Output();
    EXPECT_THAT(Notified(), ElementsAre("ann", "bob"));

    ChildProcess client = Peer("client", "bob");
    ASSERT_EQ(client.Wait(), 0) << client.Output();
    EXPECT_THAT(client.Output(), testing::MatchesRegex("ann: +[0-9]+::Crash on save\n"));
    EXPECT_THAT(Notified(), ElementsAre("ann"));
}

TEST_P(Service, TwoServersNeitherDoubleNorLose)
{
    constexpr int Triggers = 300;
    AddBacklog(Triggers);
    ChildProcess first = Peer("server");
    ChildProcess second = Peer("server");
    EXPECT_EQ(first.Wait(), 0) << first.Output();
    EXPECT_EQ(second.Wait(), 0) << second.Output();
    ExpectEachNotifiedOnce(Triggers);
}

TEST_P(Service, KilledServersNeitherDoubleNorLose)
{
    constexpr int Triggers = 600;
    AddBacklog(Triggers);
    for (int kills = 0; kills < 3; ++kills) {
        const int before = database.Count("Notify_Trigger");
        const ChildProcess killedAtTheEndOfTheScope = Peer("server");
        ASSERT_TRUE(Eventually([&] { return database.Count("Notify_Trigger") < std::max(before, 1); }));
    }
    EXPECT_EQ(Peer("server").Wait(), 0);
    ExpectEachNotifiedOnce(Triggers);
}

TEST_P(Service, UnattendedServerOutlivesItsDatabaseAndStopsOnRequest)
{
    const auto profileFile = configuration / "Dravik/Korvane.ini";
    std::filesystem::create_directory(profileFile.parent_path());
    ASSERT_TRUE(core::WriteFile(profileFile, "[Datasource." + database.Name() + "]\nServerInterval=1\n"));
    database.AddUser("night-shift", "-pass word");

    ChildProcess server(
        {Built("bin/koralertd"), "-Unight-shift", "-P", "-pass word", "-D" + database.Name()});
    FileIncident("admin", "bob");
    ASSERT_TRUE(Eventually([&] { return database.Count("Notify") == 2; })) << server.Output();
    EXPECT_THAT(core::ReadFile("/proc/" + std::to_string(server.Id()) + "/cmdline").value(),
                testing::AllOf(HasSubstr("night-shift"), Not(HasSubstr("word"))));

    database.TakeOffline();
    if (GetParam() == DatabaseKind::PostgreSQL) {
        EXPECT_TRUE(Eventually([&] { return server.Output().find("Error fetching") != std::string::npos; }));
    }
    database.BringOnline();
    FileIncident("admin", "bob");
    ASSERT_TRUE(Eventually([&] { return database.Count("Notify") == 4; })) << server.Output();

    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0) << server.Output();
    EXPECT_THAT(core::ReadFile(profileFile).value(), HasSubstr("LastNotifyID=night-shift"));
}

TEST_P(Service, UnattendedServerSaysWhyItCannotStart)
{
    ChildProcess refused({Built("bin/koralertd"), "-Uadmin", "-Pwrong", "-D", database.Name()});
    EXPECT_EQ(refused.Wait(), 1);
    EXPECT_THAT(refused.Output(), HasSubstr("cannot log on to " + database.Name() + " as admin: Invalid"));

    ChildProcess incomplete({Built("bin/koralertd"), "-Uadmin"});
    EXPECT_EQ(incomplete.Wait(), 2);
    EXPECT_THAT(incomplete.Output(), HasSubstr("Usage"));
}

} // namespace
