#include "tests/engine/enginetest.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Processes = 8;
constexpr int Rounds = 12;

class Concurrency : public EngineTest {
protected:
    /// Adds one to the shared incident's time, however often somebody else gets there first.
    static int Count(std::int32_t sharedId)
    {
        for (;;) {
            KSIncident shared;
            shared.IncidentID = sharedId;
            if (const int result = KEFetchIncident(&shared, nullptr, nullptr, FreshRow))
                return result;
            ++shared.ActualTime;
            const int result = KEModifyIncident(&shared, nullptr, KEFlag::Row | KEIncidentSet::History);
            if (result != KEResult::Changed)
                return result;
        }
    }

    /// Two of the processes connect for each call.
    bool Work(int process, std::int32_t sharedId)
    {
        bool good = Logon("admin", "secret", process % 4 ? LogonFlag::KeepSession : 0) == KEResult::Ok;
        for (int round = 0; good && round < Rounds; ++round) {
            KSIncident incident;
            KSContact contact;
            good = KEInsertIncident(&incident, KEFlag::Row) == KEResult::Ok &&
                   KEInsertContact(&contact, KEFlag::Row) == KEResult::Ok && Count(sharedId) == KEResult::Ok;
        }
        for (const KEErrorInfo& error : errors)
            std::cerr << error.Message << '\n';
        KELogoff();
        return good;
    }
};
INSTANTIATE_TEST_SUITE_P(, Concurrency, BothDatabases(), DatabaseName);

TEST_P(Concurrency, EightProcessesLoseNoUpdateAndShareNoNumber)
{
    KSIncident shared;
    shared.ActualTime = 0;
    ASSERT_EQ(KEInsertIncident(&shared, KEFlag::Row), KEResult::Ok);
    // No connection may be inherited.
    KELogoff();
    database.Disconnect();

    std::vector<pid_t> children;
    for (int process = 0; process < Processes; ++process) {
        children.push_back(fork());
        if (children.back() == 0)
            _exit(Work(process, shared.IncidentID) ? 0 : 1);
    }
    for (const pid_t child : children) {
        int status = -1;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        EXPECT_EQ(status, 0);
    }

    constexpr int each = Processes * Rounds;
    EXPECT_EQ(database.Count("Incident WHERE ActualTime = " + std::to_string(each)), 1);
    EXPECT_EQ(database.Count("(SELECT DISTINCT ActualTime FROM Incident_History) Steps"), each);
    EXPECT_EQ(database.Count("Incident"), each + 1);
    EXPECT_EQ(database.Count("Contact"), each);
    EXPECT_EQ(database.Count("Notify_Trigger"), 3 * each + 1);
    EXPECT_EQ(database.Count("(SELECT ts FROM Incident UNION SELECT ts FROM Contact UNION SELECT ts FROM "
                             "Notify_Trigger) Stamps"),
              5 * each + 2);
}

} // namespace
