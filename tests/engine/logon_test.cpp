#include "tests/engine/enginetest.h"

#include "records/dbversioninfo.h"

#include <cstdlib>
#include <thread>

namespace {

class Logons : public EngineTest {
protected:
    static int Fetch()
    {
        KSUserList users;
        return KEFetchUsers(&users, nullptr, nullptr, KEFlag::Row);
    }

    static KSUser& Current()
    {
        KSUser* user = nullptr;
        KECurrentUser(&user);
        return *user;
    }
};
INSTANTIATE_TEST_SUITE_P(, Logons, BothDatabases(), DatabaseName);

TEST_P(Logons, AreRefusedWithTheReason)
{
    AddUser("ann", {});
    database.AllowConnection("stranger");
    const int wrongPassword =
        GetParam() == DatabaseKind::SQLite ? KEResult::WrongPassword : KEResult::ConnectFailed;
    const struct {
        const char* user;
        const char* password;
        KSLogonFlags flags;
        int result;
    } cases[] = {
        {"ann", "secret", 0, KEResult::Ok},
        {"ann", "secret", LogonFlag::DriverPrompt, KEResult::Ok},
        {"ann", "wrong", 0, wrongPassword},
        {"ann", "", 0, wrongPassword},
        {"ann", "x;PWD=secret", LogonFlag::DriverPrompt, wrongPassword},
        {"stranger", "secret", 0, KEResult::UnknownUser},
        {"ann", "secret", LogonFlag::Administrator, KEResult::NotAdministrator},
        {"admin", "secret", LogonFlag::Administrator, KEResult::Ok},
    };
    for (const auto& c : cases) {
        errors.clear();
        EXPECT_EQ(Logon(c.user, c.password, c.flags), c.result) << c.user << " " << c.password;
        EXPECT_EQ(Fetch(), c.result ? KEResult::NotLoggedOn : KEResult::Ok);
        // A server that refuses the connection says why, and the handler hears it; the result stays.
        if (c.result == KEResult::ConnectFailed) {
            ASSERT_EQ(errors.size(), 1u) << c.password;
            EXPECT_THAT(errors[0].Message, testing::HasSubstr("password")) << c.password;
            EXPECT_EQ(errors[0].DataSource, database.Name());
        } else {
            EXPECT_TRUE(errors.empty()) << c.user << " " << c.password;
        }
    }

    errors.clear();
    KSLogonBlock nowhere("No such source", "admin", "secret");
    EXPECT_EQ(KELogon(&nowhere), KEResult::ConnectFailed);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].SqlState, "IM002");
    errors.clear();
    EXPECT_EQ(KELogon(nullptr), KEResult::NullArgument);
    EXPECT_TRUE(errors.empty());
}

TEST_P(Logons, ThroughTheSystemAccountCheckTheStoredPassword)
{
    AddUser("O'Brien", {});
    KSLogonBlock block(database.Name(), "o'brien", "wrong", LogonFlag::SystemAccount);
    block.SetSystemUserId(TestDatabase::Administrator);
    block.SetSystemPassword(TestDatabase::Password);
    EXPECT_EQ(KELogon(&block), KEResult::WrongPassword);

    block.SetPassword("SECRET");
    ASSERT_EQ(KELogon(&block), KEResult::Ok);
    EXPECT_EQ(block.connection, nullptr);
    KSUserList me;
    ASSERT_EQ(KEFetchUsers(&me, nullptr, " WHERE UserID = $USERID", KEFlag::Row), KEResult::Ok);
    ASSERT_EQ(me.GetCount(), 1U);
    EXPECT_EQ(me.GetAt(0)->UserID, Current().UserID);
}

TEST_P(Logons, OfADataSourceWithoutTheDefaultsRowFindNoDatabase)
{
    AddUser("ann", {});
    database.Execute("DELETE FROM Defaults");
    for (const std::string user : {"admin", "ann"}) {
        EXPECT_EQ(Logon(user), KEResult::NoTable) << user;
        EXPECT_EQ(Fetch(), KEResult::NotLoggedOn) << user;
    }
}

TEST_P(Logons, LoadTheUsersRightsAndDropTheLastUsers)
{
    AddUser("ann", {{"/Tools", PermissionBits(KSGuarded::Incident, Right::Fetch)},
                    {"/Tools/Editor", PermissionBits(KSGuarded::Incident, Right::Modify)}});
    ASSERT_EQ(Logon("ann"), KEResult::Ok);
    EXPECT_FALSE(Current().Administrator);
    EXPECT_EQ(Current().RightsOn(KSGuarded::Incident, "/Tools/Other"), Right::Fetch);
    EXPECT_EQ(Current().RightsOn(KSGuarded::Incident, "/Tools/Editor"), Right::Fetch | Right::Modify);

    ASSERT_EQ(Logon(), KEResult::Ok);
    EXPECT_TRUE(Current().Administrator);
    EXPECT_TRUE(Current().GetSecurity().IsEmpty());
}

TEST_P(Logons, EndWithTheLogoff)
{
    KSGroup group;
    KSDBVersionInfo version;
    EXPECT_EQ(KELogoff(), KEResult::Ok);
    EXPECT_EQ(KELogoff(), KEResult::Ok);

    EXPECT_EQ(Fetch(), KEResult::NotLoggedOn);
    EXPECT_EQ(KEInsertGroup(&group, KEFlag::Row), KEResult::NotLoggedOn);
    EXPECT_EQ(KEDBVersion(&version), KEResult::NoConnection);
    EXPECT_EQ(KEInsertGroup(nullptr, KEFlag::Row), KEResult::NullArgument);
    EXPECT_EQ(KEFetchUserSecurity(&Current(), nullptr, nullptr, KEFlag::All), KEResult::NullArgument);
}

TEST_P(Logons, WithoutAKeptSessionConnectForEachCall)
{
    ASSERT_EQ(Logon("admin", "secret", 0), KEResult::Ok);
    database.TakeOffline();
    EXPECT_EQ(Fetch(), KEResult::NoConnection);
    database.BringOnline();
    EXPECT_EQ(Fetch(), KEResult::Ok);
}

TEST_P(Logons, AreTheWayBackAfterALostConnection)
{
    KSGroup group;
    group.GroupID = "Support";
    database.TakeOffline();
    if (GetParam() == DatabaseKind::PostgreSQL) {
        EXPECT_NE(KEInsertGroup(&group, KEFlag::Row), KEResult::Ok);
    }
    EXPECT_EQ(Logon(), KEResult::ConnectFailed);

    database.BringOnline();
    ASSERT_EQ(Logon(), KEResult::Ok);
    EXPECT_EQ(KEInsertGroup(&group, KEFlag::Row), KEResult::Ok);
}

TEST_P(Logons, ConnectAgainByThemselvesButNotInsideATransaction)
{
    KSGroup before, after;
    before.GroupID = "Before";
    after.GroupID = "After";
    KEBeginTransaction();
    ASSERT_EQ(KEInsertGroup(&before, KEFlag::Row), KEResult::Ok);
    database.TakeOffline();
    Fetch();
    database.BringOnline();
    KEInsertGroup(&after, KEFlag::Row);
    const bool committed = KEEndTransaction(0) == KEResult::Ok;

    EXPECT_EQ(committed, GetParam() == DatabaseKind::SQLite);
    EXPECT_EQ(database.Count("Group_Security WHERE GroupID IN ('Before', 'After')"), committed ? 2 : 0);
    EXPECT_EQ(Fetch(), KEResult::Ok);
}

TEST_P(Logons, ConnectAgainWhenTheFirstStatementFindsTheServerRestarted)
{
    KSGroup group;
    group.GroupID = "Support";
    ASSERT_EQ(KEInsertGroup(&group, KEFlag::Row), KEResult::Ok);
    group.Permissions = 0x8;
    const struct {
        const char* operation;
        std::function<int()> run;
    } cases[] = {
        {"read", [] { return Fetch(); }},
        {"write", [&] { return KEModifyGroup(&group, nullptr, KEFlag::Row); }},
        {"read under the lock",
         [] {
             KELock();
             const int result = Fetch();
             KEUnLock();
             return result;
         }},
    };
    for (const auto& c : cases) {
        database.TakeOffline();
        database.BringOnline();
        EXPECT_EQ(c.run(), KEResult::Ok) << c.operation;
    }
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_EQ(database.Value("SELECT AccountFetch FROM Group_Security"), "1");
}

TEST_P(Logons, DescribeTheDataSource)
{
    KSDBVersionInfo version;
    ASSERT_EQ(KEDBVersion(&version), KEResult::Ok);
    EXPECT_EQ(version.DataSourceName, database.Name());
    EXPECT_EQ(version.DbmsName, NameOf(GetParam()));

    KSTableInfo users{.Name = "USERS"};
    KSTableInfo missing{.Name = "User_"};
    EXPECT_EQ(KEGetTableLocation(&users), KEResult::Ok);
    EXPECT_EQ(KEGetTableLocation(&missing), KEResult::NoMoreRows);

    KSTableList tables;
    ASSERT_EQ(KEGetTables(&tables), KEResult::Ok);
    const auto found = std::ranges::find(tables, users.Name, &KSTableInfo::Name);
    ASSERT_NE(found, tables.end());
    ASSERT_EQ(found->Columns.size(), 3U);
    EXPECT_THAT(found->Columns[1].Name, testing::StrCaseEq("Password"));
    EXPECT_TRUE(found->Columns[1].Nullable);
}

TEST_P(Logons, DescribeWhatCanBeQueried)
{
    KSTableList tables;
    ASSERT_EQ(KEFetchTables(&tables), KEResult::Ok);
    std::vector<std::string> outline;
    for (const KSTableInfo& table : tables) {
        outline.push_back(table.DisplayName + " " + std::to_string(table.Columns.size()));
        for (const KSColumnInfo& column : table.Columns)
            EXPECT_NO_THROW(database.Count(table.Name + " WHERE " + column.Name + " IS NULL"));
    }
    EXPECT_THAT(outline, testing::ElementsAre("Accounts 5", "Contacts 19", "Incidents 18", "Projects 4",
                                              "Groups 17", "Users 2", "Incidents 10"));
    const KSColumnInfo& lead = tables.at(3).Columns.at(1);
    EXPECT_EQ(std::tuple(lead.Name, lead.GetQuoteChar(), lead.Nullable, lead.Size),
              std::tuple("Lead", '"', true, 129));
}

TEST_P(Logons, NeedNoLogoffBeforeTheProcessEnds)
{
    KELogoff();
    database.Disconnect();
    // Only the handlers that the child registers run: the older ones would remove the test's databases.
    const auto endWhilePolling = [this] {
        std::atexit([] { std::_Exit(Fetch() == KEResult::NotLoggedOn ? 0 : 1); });
        if (Logon() != KEResult::Ok)
            std::_Exit(2);
        std::thread([] {
            while (Fetch() == KEResult::Ok)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }).detach();
        std::exit(3);
    };
    EXPECT_EXIT(endWhilePolling(), testing::ExitedWithCode(0), "");
}

/// A file does not go away under an open connection.
using LostConnections = EngineTest;
INSTANTIATE_TEST_SUITE_P(, LostConnections, testing::Values(DatabaseKind::PostgreSQL), DatabaseName);

TEST_P(LostConnections, AreToldOnce)
{
    KSGroup group;
    group.GroupID = "Support";
    ASSERT_EQ(KEInsertGroup(&group, KEFlag::Row), KEResult::Ok);
    database.TakeOffline();
    EXPECT_EQ(KEModifyGroup(&group, nullptr, KEFlag::Row), Reported);
    database.BringOnline();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].Message, "The connection has been lost");
    KSUserList users;
    EXPECT_EQ(KEFetchUsers(&users, nullptr, nullptr, KEFlag::Row), KEResult::Ok);
}

} // namespace
