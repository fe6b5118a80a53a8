#include "tests/engine/enginetest.h"
#include "tests/engine/faults/failingodbc.h"

#include <future>
#include <set>

namespace {

class Faults : public EngineTest {
protected:
    static auto WordsOf(const KSIncident& incident)
    {
        return std::tuple(std::int32_t(incident.IncidentID), incident.Stamp, incident.GetFlags(),
                          incident.GetState(), incident.ChangeDate, incident.ChangeID);
    }

    /// Fails the first ODBC call of `save`, then the second, and so on until it makes no more.
    void FailEachCall(const std::function<void(KSIncident&)>& prepare,
                      const std::function<int(KSIncident&)>& save)
    {
        std::set<std::string> fatal;
        auto incident = std::make_unique<KSIncident>();
        prepare(*incident);
        auto before = database.Contents();

        for (int number = 1;; ++number) {
            // A new session has no prepared statements, so every round makes the same calls.
            ASSERT_EQ(Logon(), KEResult::Ok);
            const auto words = WordsOf(*incident);
            const auto [result, function] = [&] {
                const FailingCall failing(number);
                const int saved = save(*incident);
                return std::pair(saved, failing.Function());
            }();
            SCOPED_TRACE(function + ", call " + std::to_string(number));

            if (result != KEResult::Ok) {
                ASSERT_FALSE(function.empty());
                fatal.insert(function);
                ASSERT_EQ(WordsOf(*incident), words);
                // The next commit of the same session must not carry anything along.
                KSReport nothing;
                ASSERT_EQ(KEInsertReport(&nothing, 0), KEResult::Ok);
                ASSERT_EQ(database.Contents(), before);
                continue;
            }

            // The engine gets over a rollback that fails while there is nothing to roll back, and over a
            // connection that stays in its transactions after the save.
            ASSERT_THAT(function, testing::AnyOf("", "SQLEndTran", "SQLSetConnectAttr"));
            ASSERT_EQ(database.Count("Incident, Incident_Contacts WHERE Incident.IncidentID = "
                                     "Incident_Contacts.IncidentID AND CAST(ts AS INTEGER) = " +
                                     std::to_string(incident->Stamp)),
                      1);
            if (function.empty())
                break;
            incident = std::make_unique<KSIncident>();
            prepare(*incident);
            before = database.Contents();
        }
        EXPECT_THAT(fatal, testing::IsSupersetOf(
                               {"SQLPrepare", "SQLBindParameter", "SQLExecute", "SQLFetch", "SQLEndTran"}));
    }

    void Edit(KSIncident& incident)
    {
        if (!contact.IsStored()) {
            ASSERT_EQ(KEInsertContact(&contact, KEFlag::Row), KEResult::Ok);
        }
        incident.Subject = "Edited";
        incident.AddContact(contact);
        incident.SetState(RecordBit::Row | KSIncident::Part::Contacts);
    }

    static constexpr KEFlags Everything = KEFlag::Row | KEFlag::Sets;
    KSContact contact;
};
INSTANTIATE_TEST_SUITE_P(, Faults, BothDatabases(), DatabaseName);

TEST_P(Faults, InAnInsertLeaveTheDatabaseAndTheRecordAsTheyWere)
{
    FailEachCall([&](KSIncident& incident) { Edit(incident); },
                 [](KSIncident& incident) { return KEInsertIncident(&incident, Everything); });
}

TEST_P(Faults, InAModifyLeaveTheDatabaseAndTheRecordAsTheyWere)
{
    FailEachCall(
        [&](KSIncident& incident) {
            ASSERT_EQ(KEInsertIncident(&incident, Everything), KEResult::Ok);
            Edit(incident);
        },
        [](KSIncident& incident) { return KEModifyIncident(&incident, nullptr, Everything); });
}

TEST_P(Faults, ACancelThatFailsSaysSo)
{
    using namespace std::chrono_literals;
    const char* endless =
        " WHERE 0 < (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i FROM n) SELECT count(*) FROM n)";
    database.Execute("INSERT INTO Group_Security (GroupID) VALUES ('Any')");
    KSGroup any;
    auto running =
        std::async(std::launch::async, [&] { return KEFetchGroup(&any, nullptr, endless, KEFlag::Row); });
    // Until then the statement is on its way, and its own calls could take the failure.
    ASSERT_EQ(running.wait_for(500ms), std::future_status::timeout);
    {
        const FailingCall failing(1);
        EXPECT_NE(KECancel(), KEResult::Ok);
        EXPECT_EQ(failing.Function(), "SQLCancel");
    }
    while (running.wait_for(200ms) == std::future_status::timeout)
        EXPECT_EQ(KECancel(), KEResult::Ok);
    EXPECT_EQ(running.get(), Reported);
    EXPECT_EQ(KECancel(), KEResult::Ok);
}

} // namespace
