#include "tests/engine/enginetest.h"

#include <future>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Transactions : public EngineTest {
protected:
    int Insert(const std::string& groupId)
    {
        KSGroup& group = groups.AddNew();
        group.GroupID = groupId;
        return KEInsertGroup(&group, KEFlag::Row);
    }

    std::vector<std::string> Stored()
    {
        return database.Rows("SELECT GroupID FROM Group_Security ORDER BY GroupID");
    }

    static std::size_t CountFetched()
    {
        KSGroupList fetched;
        EXPECT_EQ(KEFetchGroups(&fetched, nullptr, nullptr, KEFlag::Row), KEResult::Ok);
        return fetched.GetCount();
    }

    KSGroupList groups;
};
INSTANTIATE_TEST_SUITE_P(, Transactions, BothDatabases(), DatabaseName);

TEST_P(Transactions, EndAtTheOutermostLevelOnly)
{
    for (const KSLogonFlags session : {LogonFlag::KeepSession, KSLogonFlags()}) {
        ASSERT_EQ(Logon("admin", "secret", session), KEResult::Ok);
        database.Execute("DELETE FROM Group_Security");
        EXPECT_EQ(KELock(), 1);
        EXPECT_EQ(KELock(), 0);
        EXPECT_EQ(KEBeginTransaction(), KEResult::Ok);
        EXPECT_EQ(Insert("A"), KEResult::Ok);
        EXPECT_EQ(KEEndTransaction(1), KEResult::Ok);
        EXPECT_EQ(Insert("B"), KEResult::Ok);
        EXPECT_EQ(CountFetched(), 2U);
        EXPECT_EQ(KEUnLock(), 0);
        EXPECT_THAT(Stored(), IsEmpty());
        EXPECT_EQ(KEUnLock(), 1);
        EXPECT_THAT(Stored(), ElementsAre("A", "B"));
    }
    EXPECT_EQ(KEUnLock(), 0) << "an unpaired call does no harm";
}

TEST_P(Transactions, RollbackRestoresTheDatabaseAndTheRecords)
{
    const auto before = database.Contents();
    KEBeginTransaction();
    ASSERT_EQ(Insert("Kept"), KEResult::Ok);
    KSGroup& kept = *groups.GetAt(0);
    ASSERT_EQ(KEModifyGroup(&kept, nullptr, KEFlag::Row), KEResult::Ok);
    ASSERT_EQ(Insert("Destroyed"), KEResult::Ok);
    groups.RemoveAt(1);
    EXPECT_EQ(KEEndTransaction(1), KEResult::Ok);

    EXPECT_EQ(database.Contents(), before);
    EXPECT_EQ(kept.Stamp, NullInt);
    EXPECT_EQ(kept.GetFlags(), RecordBit::All);
}

TEST_P(Transactions, AFailedWriteCannotBeCommittedAround)
{
    KEBeginTransaction();
    EXPECT_EQ(Insert("A"), KEResult::Ok);
    EXPECT_EQ(Insert("a"), Reported);
    EXPECT_EQ(Insert("B"), Reported);
    EXPECT_EQ(KEEndTransaction(0), Reported);

    EXPECT_EQ(errors.size(), 1U);
    EXPECT_THAT(Stored(), IsEmpty());
    EXPECT_FALSE(groups.GetAt(0)->IsStored());
    EXPECT_EQ(Insert("C"), KEResult::Ok);
}

TEST_P(Transactions, SurviveAFailedReadButNotALogoff)
{
    KEBeginTransaction();
    EXPECT_EQ(Insert("A"), KEResult::Ok);
    EXPECT_EQ(KEFetchGroups(&groups, nullptr, " WHERE Nonsense = 1", KEFlag::Row), Reported);
    EXPECT_EQ(KEEndTransaction(0), KEResult::Ok);

    KEBeginTransaction();
    EXPECT_EQ(Insert("B"), KEResult::Ok);
    KELogoff();
    EXPECT_EQ(KEEndTransaction(0), KEResult::NotLoggedOn);
    EXPECT_THAT(Stored(), ElementsAre("A"));
}

TEST_P(Transactions, ReadingUnderTheLockNeitherAgesNorBarsAWrite)
{
    KELock();
    EXPECT_EQ(CountFetched(), 0U);
    database.Execute("INSERT INTO Group_Security (GroupID) VALUES ('Theirs')");
    EXPECT_EQ(CountFetched(), 1U);
    database.Execute("UPDATE Group_Security SET AccountFetch = 1");
    EXPECT_EQ(Insert("Mine"), KEResult::Ok);
    KEUnLock();
    EXPECT_THAT(Stored(), ElementsAre("Mine", "Theirs"));
}

TEST_P(Transactions, AnotherThreadsLockGivesNoRights)
{
    AddUser("ann", {{"/A", 0}});
    ASSERT_EQ(Logon("ann"), KEResult::Ok);

    KELock();
    auto other = std::async(std::launch::async, [this] { return Insert("Forbidden"); });
    EXPECT_EQ(other.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    KEUnLock();
    EXPECT_EQ(other.get(), KEResult::NoRight);
}

TEST_P(Transactions, ALongStatementIsCancelledFromAnotherThread)
{
    const char* endless =
        " WHERE 0 < (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i FROM n) SELECT count(*) FROM n)";
    ASSERT_EQ(Insert("A"), KEResult::Ok);
    KSGroup any;
    const std::function<int()> operations[] = {
        [&] { return KEFetchGroup(&any, nullptr, endless, KEFlag::Row); },
        [&] { return KEModifyGroup(groups.GetAt(0), endless, KEFlag::Row); },
    };
    for (const auto& operation : operations) {
        auto running = std::async(std::launch::async, operation);
        while (running.wait_for(std::chrono::milliseconds(200)) == std::future_status::timeout)
            KECancel();
        EXPECT_EQ(running.get(), Reported);
    }

    KECancel();
    KEBeginTransaction();
    EXPECT_EQ(Insert("B"), KEResult::Ok);
    KEEndTransaction(1);
    EXPECT_THAT(Stored(), ElementsAre("A")) << "transactions still work";
}

} // namespace
