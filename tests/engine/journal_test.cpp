// SQLite's journal: whatever a data source or its file ask for, the engine works with a rollback journal,
// which holds the database's locks no longer than a transaction.
#include "engine/kordata.h"
#include "platform/core/files.h"
#include "records/logoninfo.h"
#include "records/records.h"
#include "tests/support/childprocess.h"
#include "tests/support/database/testdatabase.h"
#include "tests/support/eventually.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

/// What another program that opens the file sees, as the sqlite3 shell writes it.
std::string Shell(const TestDatabase& database, const std::string& sql)
{
    ChildProcess shell({"sqlite3", "-batch", database.File(), sql});
    EXPECT_EQ(shell.Wait(), 0) << shell.Output();
    const std::string output = shell.Output();
    return output.substr(0, output.find_last_not_of('\n') + 1);
}

/// The line of the user's odbc.ini that sets the journal of the data source.
std::string JournalSetting(const TestDatabase& database)
{
    const std::string text = core::ReadFile(UsePrivateOdbcIni()).value();
    const std::size_t section = text.find("[" + database.Name() + "]");
    const std::size_t line = text.find("ournalMode", section);
    const std::size_t next = text.find('[', section + 1);
    return line < next ? text.substr(line - 1, text.find('\n', line) - line + 1) : "";
}

/// Replaces the line of the data source's entry that sets `key`.
void ChangeSetting(const TestDatabase& database, const std::string& key, const std::string& setting)
{
    std::string text = core::ReadFile(UsePrivateOdbcIni()).value();
    const std::size_t start = text.find(key, text.find("[" + database.Name() + "]"));
    text.replace(start, text.find('\n', start) - start, setting);
    ASSERT_TRUE(core::WriteFile(UsePrivateOdbcIni(), text));
}

class Journals : public testing::Test {
protected:
    void SetUp() override
    {
        KESetMessageHandler([](KEErrorInfo* error) {
            messages.push_back(error->Message);
            return -1;
        });
    }

    void TearDown() override
    {
        KELogoff();
        KESetMessageHandler(nullptr);
        messages.clear();
    }

    static int Logon(const TestDatabase& database)
    {
        KSLogonBlock block(database.Name(), TestDatabase::Administrator, TestDatabase::Password,
                           LogonFlag::KeepSession);
        return KELogon(&block);
    }

    static inline std::vector<std::string> messages;
};

TEST_F(Journals, OfANewDataSourceHoldLocksOnlyWithinATransaction)
{
    const TestDatabase database(DatabaseKind::SQLite);
    EXPECT_EQ(JournalSetting(database), "JournalMode = TRUNCATE");
    ASSERT_EQ(Logon(database), KEResult::Ok);
    KSAccount account;
    account.Code = "ACME";
    ASSERT_EQ(KEInsertAccount(&account, KEFlag::Row), KEResult::Ok);
    KSAccountList accounts;
    ASSERT_EQ(KEFetchAccounts(&accounts, nullptr, nullptr, KEFlag::Row), KEResult::Ok);

    // Between two calls another program gets the whole database at once, and never finds a log beside it.
    EXPECT_EQ(Shell(database, "PRAGMA busy_timeout = 0; BEGIN EXCLUSIVE; SELECT Code FROM Account; COMMIT;"),
              "0\nACME");
    EXPECT_FALSE(std::filesystem::exists(database.File().string() + "-wal"));
}

TEST_F(Journals, OfTheOldSettingsGiveWayToARollbackJournalAtLogon)
{
    const struct {
        const char* setting;
        const char* becomes;
    } cases[] = {
        {"JournalMode = WAL", "JournalMode = TRUNCATE"},
        {"journalmode=wal", "JournalMode = TRUNCATE"},
        {"JournalMode = MEMORY", "JournalMode = TRUNCATE"},
        {"JournalMode = DELETE", "JournalMode = DELETE"},
        {"Journal = none", ""}, // The file keeps its own mode, which the engine changes.
    };
    for (const auto& c : cases) {
        const TestDatabase database(DatabaseKind::SQLite);
        ChangeSetting(database, "JournalMode", c.setting);
        ASSERT_EQ(Shell(database, "PRAGMA journal_mode = WAL"), "wal");

        ASSERT_EQ(Logon(database), KEResult::Ok) << c.setting;
        EXPECT_EQ(JournalSetting(database), c.becomes) << c.setting;
        EXPECT_NE(Shell(database, "PRAGMA journal_mode"), "wal") << c.setting;
        KELogoff();
    }
    EXPECT_THAT(messages, testing::IsEmpty());
}

TEST_F(Journals, HeldInWriteAheadModeByAnotherProgramRefuseTheLogonAndSaySo)
{
    const TestDatabase database(DatabaseKind::SQLite);
    ChangeSetting(database, "Timeout", "Timeout = 200");
    ASSERT_EQ(Shell(database, "PRAGMA journal_mode = WAL"), "wal");
    // Another program keeps the database open in that mode for as long as it runs.
    ChildProcess holder(
        {"sqlite3", "-batch", "-cmd", "SELECT count(*) FROM Users", database.File(), ".shell sleep 30"});
    ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(database.File().string() + "-shm"); }));

    EXPECT_NE(Logon(database), KEResult::Ok);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_THAT(messages[0], HasSubstr("write-ahead mode"));
    EXPECT_THAT(messages[0], HasSubstr("JournalMode = TRUNCATE"));
    KSUserList users;
    EXPECT_EQ(KEFetchUsers(&users, nullptr, nullptr, KEFlag::Row), KEResult::NotLoggedOn);
}

} // namespace
