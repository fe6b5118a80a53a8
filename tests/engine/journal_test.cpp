// SQLite's journal and settings: whatever a data source or its file ask for, every connection of the engine
// works with a write-ahead log and full syncs, waits for another program as long as its data source says,
// and no reader holds a save up. On either database, a call that waits for another program can be stopped.
#include "engine/kordata.h"
#include "platform/core/files.h"
#include "platform/core/installation.h"
#include "records/logoninfo.h"
#include "records/records.h"
#include "tests/support/childprocess.h"
#include "tests/support/database/testdatabase.h"
#include "tests/support/eventually.h"
#include "tests/support/temporarydirectory.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include <sql.h>
#include <sqlext.h>
#include <sys/resource.h>
#include <unistd.h>

using testing::HasSubstr;
using namespace std::chrono_literals;

namespace {

/// What another program that opens the file sees, as the sqlite3 shell writes it.
std::string Shell(const TestDatabase& database, const std::string& sql)
{
    ChildProcess shell({"sqlite3", "-batch", database.File(), sql});
    EXPECT_EQ(shell.Wait(), 0) << shell.Output();
    const std::string output = shell.Output();
    return output.substr(0, output.find_last_not_of('\n') + 1);
}

/// Another program that has run `sql` on the database, and holds on to what that took until it is ended or
/// the seconds have passed.
std::unique_ptr<ChildProcess> Holding(const TestDatabase& database, const std::string& sql,
                                      double seconds = 60)
{
    // The shell writes nothing out before it ends, but runs a command only after what came before.
    const std::filesystem::path mark = database.File().parent_path() / "holding";
    std::filesystem::remove(mark);
    auto holder = std::make_unique<ChildProcess>(
        std::vector<std::string>{"sqlite3", "-batch", "-cmd", sql, database.File(),
                                 ".shell touch " + mark.native(), ".shell sleep " + std::to_string(seconds)});
    EXPECT_TRUE(Eventually([&] { return std::filesystem::exists(mark) || holder->HasEnded(); }));
    EXPECT_FALSE(holder->HasEnded()) << holder->Output();
    return holder;
}

/// The value of a pragma, read as whoever has the engine's connection handle would.
std::string Pragma(void* connection, const std::string& name)
{
    SQLHSTMT statement = nullptr;
    SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);
    char value[64] = {};
    SQLLEN length = 0;
    const std::string sql = "PRAGMA " + name;
    if (SQL_SUCCEEDED(
            SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS)) &&
        SQL_SUCCEEDED(SQLFetch(statement)))
        SQLGetData(statement, 1, SQL_C_CHAR, value, sizeof value, &length);
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return value;
}

/// What the tests' message handler answers, which a refusal returns in place of its own result.
constexpr int HandlersAnswer = -1;

class Journals : public testing::Test {
protected:
    void SetUp() override
    {
        KESetMessageHandler([](KEErrorInfo* error) {
            messages.push_back(error->SqlState + " " + error->Message);
            return HandlersAnswer;
        });
    }

    void TearDown() override
    {
        KELogoff();
        KESetMessageHandler(nullptr);
        messages.clear();
    }

    static int Logon(const std::string& dataSource, int flags = LogonFlag::KeepSession)
    {
        KSLogonBlock block(dataSource, TestDatabase::Administrator, TestDatabase::Password, flags);
        const int result = KELogon(&block);
        connection = block.connection;
        return result;
    }

    static int InsertAccount(const std::string& code)
    {
        KSAccount account;
        account.Code = code;
        return KEInsertAccount(&account, KEFlag::Row);
    }

    /// Logged on with the file in `journal`: a reader beside the logon keeps a rollback journal as it is.
    static void LogonIn(const TestDatabase& database, const std::string& journal)
    {
        ASSERT_EQ(Shell(database, "PRAGMA journal_mode = " + journal), journal);
        const auto reader = Holding(database, "BEGIN; SELECT count(*) FROM Users;");
        ASSERT_EQ(Logon(database.Name()), KEResult::Ok);
        ASSERT_EQ(Pragma(connection, "journal_mode"), journal);
    }

    /// Logged on with a Timeout of 2 s, and the account ACME stored.
    static void LogonWithAnAccount(const TestDatabase& database, KSAccount& account)
    {
        database.ChangeSetting("Timeout", "Timeout = 2000");
        ASSERT_EQ(Logon(database.Name()), KEResult::Ok);
        account.Code = "ACME";
        ASSERT_EQ(KEInsertAccount(&account, KEFlag::Row), KEResult::Ok);
    }

    static std::chrono::milliseconds Since(std::chrono::steady_clock::time_point start)
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                     start);
    }

    static inline std::vector<std::string> messages;
    static inline void* connection = nullptr;
};

TEST_F(Journals, OfANewDataSourceAreAWriteAheadLogThatNoReaderHoldsUp)
{
    const TestDatabase database(DatabaseKind::SQLite);
    ASSERT_EQ(Shell(database, "PRAGMA journal_mode"), "wal");
    database.ChangeSetting("Timeout", "Timeout = 2000");
    ASSERT_EQ(Logon(database.Name()), KEResult::Ok);
    ASSERT_EQ(InsertAccount("ACME"), KEResult::Ok);

    // Another program reads, and stays in its transaction.
    const auto reader = Holding(database, "BEGIN; SELECT count(*) FROM Account;");
    EXPECT_EQ(InsertAccount("Second"), KEResult::Ok);
    KSAccountList accounts;
    ASSERT_EQ(KEFetchAccounts(&accounts, nullptr, nullptr, KEFlag::Row), KEResult::Ok);
    EXPECT_EQ(accounts.GetCount(), 2);
    // Between two calls another program may write at once.
    EXPECT_EQ(
        Shell(database, "PRAGMA busy_timeout = 0; BEGIN EXCLUSIVE; SELECT count(*) FROM Account; COMMIT;"),
        "0\n2");
    EXPECT_THAT(messages, testing::IsEmpty());
}

TEST_F(Journals, ALogonWaitsForAWriterThatKeepsNewReadersOutOfTheRollbackJournal)
{
    const TestDatabase database(DatabaseKind::SQLite);
    database.ChangeSetting("Timeout", "Timeout = 10000");
    ASSERT_EQ(Shell(database, "PRAGMA journal_mode = delete"), "delete");
    // The writer waits for the reader to let go, and keeps every new reader out meanwhile: a new connection
    // cannot even read the schema to prepare its first statement.
    const auto reader = Holding(database, "BEGIN; SELECT count(*) FROM Users;", 5);
    ChildProcess writer(
        {"sqlite3", "-batch", "-cmd", ".timeout 1500", database.File(), "UPDATE Users SET UserID = UserID;"});
    std::this_thread::sleep_for(300ms);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Logon(database.Name()), KEResult::Ok);
    EXPECT_GT(Since(start), 500ms) << "The writer gave up first";
    EXPECT_THAT(messages, testing::IsEmpty());
    EXPECT_NE(writer.Wait(), 0) << "The writer found the reader there throughout";
}

TEST_F(Journals, NoSettingOfTheDataSourceWeakensAConnection)
{
    const struct {
        const char* name; ///< Appended to the data source's own.
        const char* key;
        const char* setting;
    } cases[] = {
        {"", "JournalMode", "JournalMode = DELETE"},   {"", "JournalMode", "JournalMode = TRUNCATE"},
        {"", "JournalMode", "journalmode=memory"},     {"", "JournalMode", "JournalMode = OFF"},
        {"", "JournalMode", "Journal = none"}, // The driver leaves the file in the journal that it has.
        {"", "SyncPragma", "SyncPragma = NORMAL"},     {"", "SyncPragma", "SyncPragma = OFF"},
        {" team", "SyncPragma", "SyncPragma = OFF"},   {";{x}=%+", "JournalMode", "JournalMode = DELETE"},
        {";{x}=%+", "SyncPragma", "SyncPragma = OFF"},
    };
    for (const auto& c : cases) {
        const TestDatabase database(DatabaseKind::SQLite);
        database.ChangeSetting(c.key, c.setting);
        const std::string name = database.Name() + c.name;
        if (*c.name)
            database.AddDataSourceNamed(name);
        ASSERT_EQ(Shell(database, "PRAGMA journal_mode = DELETE"), "delete");
        const std::string settings = core::ReadFile(UsePrivateOdbcIni()).value();

        ASSERT_EQ(Logon(name), KEResult::Ok) << name << ": " << c.setting;
        EXPECT_EQ(Pragma(connection, "journal_mode"), "wal") << name << ": " << c.setting;
        EXPECT_EQ(Pragma(connection, "synchronous"), "2") << name << ": " << c.setting;
        EXPECT_EQ(Shell(database, "PRAGMA journal_mode"), "wal") << name << ": " << c.setting;
        EXPECT_EQ(core::ReadFile(UsePrivateOdbcIni()).value(), settings) << "The user's settings are theirs";
        KELogoff();
    }
    EXPECT_THAT(messages, testing::IsEmpty());
}

TEST_F(Journals, AreCheckedAtEveryConnectionWhenEveryCallConnects)
{
    const TestDatabase database(DatabaseKind::SQLite);
    database.ChangeSetting("JournalMode", "JournalMode = DELETE");
    ASSERT_EQ(Logon(database.Name(), 0), KEResult::Ok);
    for (const char* code : {"First", "Second"}) {
        // Between calls the engine holds no connection, and another program may change the file.
        ASSERT_EQ(Shell(database, "PRAGMA journal_mode = DELETE"), "delete");
        ASSERT_EQ(InsertAccount(code), KEResult::Ok);
        EXPECT_EQ(Shell(database, "PRAGMA journal_mode"), "wal") << code;
    }
    EXPECT_THAT(messages, testing::IsEmpty());
}

TEST_F(Journals, OfAFileThatAnotherProgramHoldsLetTheLogonGoOnAtOnce)
{
    for (const char* journal : {"wal", "delete"}) {
        const TestDatabase database(DatabaseKind::SQLite);
        database.ChangeSetting("Timeout", "Timeout = 20000");
        database.ChangeSetting("JournalMode", "JournalMode = WAL");
        ASSERT_EQ(Shell(database, std::string("PRAGMA journal_mode = ") + journal), journal);
        const auto reader = Holding(database, "BEGIN; SELECT count(*) FROM Users;");

        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Logon(database.Name()), KEResult::Ok) << journal;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << journal;
        // A reader keeps a rollback journal's writers out until it lets go; the next logon changes the file.
        if (journal == std::string("wal")) {
            EXPECT_EQ(InsertAccount("ACME"), KEResult::Ok);
        }
        KELogoff();
    }
}

TEST_F(Journals, ASaveThatAnotherProgramHoldsUpWaitsTheTimeoutOnceAndSaysWhy)
{
    TestDatabase database(DatabaseKind::SQLite);
    database.ChangeSetting("Timeout", "Timeout = 2000");
    ASSERT_EQ(Logon(database.Name()), KEResult::Ok);
    auto writer = Holding(database, "BEGIN IMMEDIATE;");

    const auto start = std::chrono::steady_clock::now();
    EXPECT_NE(InsertAccount("ACME"), KEResult::Ok);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GT(waited, 1900ms);
    EXPECT_LT(waited, 3500ms);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_THAT(messages[0], HasSubstr("HYT00 Another program holds the database"));
    EXPECT_THAT(messages[0], HasSubstr("your changes are kept"));

    writer.reset();
    EXPECT_EQ(InsertAccount("ACME"), KEResult::Ok);
    EXPECT_EQ(database.Count("Account"), 1);
}

TEST_F(Journals, ASaveWaitsForAnotherProgramUpToTheTimeoutOnceInEitherJournal)
{
    const struct {
        const char* journal;
        const char* holder;
    } cases[] = {
        {"delete", "BEGIN; SELECT count(*) FROM Account;"}, // A reader keeps the commit out.
        {"delete", "BEGIN IMMEDIATE;"},
        {"wal", "BEGIN IMMEDIATE;"},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.journal) + ", " + c.holder;
        TestDatabase database(DatabaseKind::SQLite);
        database.ChangeSetting("Timeout", "Timeout = 2000");
        LogonIn(database, c.journal);

        auto holder = Holding(database, c.holder);
        auto start = std::chrono::steady_clock::now();
        EXPECT_NE(InsertAccount("Refused"), KEResult::Ok) << name;
        EXPECT_GT(Since(start), 1900ms) << name;
        EXPECT_LT(Since(start), 3500ms) << name;
        ASSERT_EQ(messages.size(), 1) << name;
        EXPECT_THAT(messages[0], HasSubstr("HYT00 Another program holds the database")) << name;
        holder.reset();

        holder = Holding(database, c.holder, 1);
        start = std::chrono::steady_clock::now();
        EXPECT_EQ(InsertAccount("Waited"), KEResult::Ok) << name;
        EXPECT_GT(Since(start), 500ms) << name;
        EXPECT_EQ(database.Value("SELECT Code FROM Account"), "Waited") << name;
        EXPECT_EQ(messages.size(), 1) << name;
        KELogoff();
        messages.clear();
    }
}

/// Stops every wait at once.
struct StoppingWaits {
    StoppingWaits() { KESetWaitHandler(Stop); }
    ~StoppingWaits() { KESetWaitHandler(nullptr); }

    static int Stop(int waited, int timeout)
    {
        if (waited < 0) {
            ++ends;
            return 0;
        }
        timeouts.push_back(timeout);
        return 1;
    }

    static inline std::vector<int> timeouts;
    static inline int ends = 0;
};

/// Hears of every wait, and lets each go on.
struct RecordedWaits {
    RecordedWaits()
    {
        waited.clear();
        ends = 0;
        KESetWaitHandler(Record);
    }
    ~RecordedWaits() { KESetWaitHandler(nullptr); }

    static int Record(int time, int)
    {
        if (time < 0)
            ++ends;
        else
            waited.push_back(time);
        return 0;
    }

    static inline std::vector<int> waited;
    static inline int ends = 0;
};

TEST_F(Journals, ASaveThatTwoProgramsHoldUpInTurnWaitsTheTimeoutInAll)
{
    TestDatabase database(DatabaseKind::SQLite);
    database.ChangeSetting("Timeout", "Timeout = 3000");
    LogonIn(database, "delete");
    const RecordedWaits waits;

    // The save's first statement waits for the writer; its commit then waits for the reader.
    const auto reader = Holding(database, "BEGIN; SELECT count(*) FROM Account;", 5.5);
    const auto writer = Holding(database, "BEGIN IMMEDIATE;", 2.5);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NE(InsertAccount("Late"), KEResult::Ok);
    EXPECT_GT(Since(start), 2900ms);
    EXPECT_LT(Since(start), 4000ms);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_THAT(messages[0], HasSubstr("HYT00 Another program holds the database"));
    EXPECT_EQ(database.Count("Account"), 0);

    // The handler heard one wait, counted from the save's start, and its end once.
    ASSERT_THAT(waits.waited, testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(std::ranges::is_sorted(waits.waited));
    EXPECT_GT(waits.waited.back(), 2500);
    EXPECT_LT(waits.waited.back(), 3000);
    EXPECT_EQ(waits.ends, 1);
}

TEST_F(Journals, OnPostgreSqlASaveThatTwoRowLocksHoldUpInTurnWaitsTheTimeoutInAll)
{
    TestDatabase database(DatabaseKind::PostgreSQL);
    KSAccount account;
    LogonWithAnAccount(database, account);
    const RecordedWaits waits;

    // One connection holds the counters that the save takes first, another the account's row after them.
    odbc::Connection counters({database.Name(), TestDatabase::Administrator, TestDatabase::Password});
    odbc::Connection row({database.Name(), TestDatabase::Administrator, TestDatabase::Password});
    counters.Execute("UPDATE Defaults SET NextStamp = NextStamp");
    row.Execute("UPDATE Account SET Name = Name WHERE Code = 'ACME'");
    std::jthread letGo([&] {
        std::this_thread::sleep_for(1200ms);
        counters.Commit();
        std::this_thread::sleep_for(3s);
        row.Commit();
    });

    const auto start = std::chrono::steady_clock::now();
    account.Name = "Late";
    EXPECT_NE(KEModifyAccount(&account, nullptr, KEFlag::Row), KEResult::Ok);
    EXPECT_GT(Since(start), 1900ms);
    EXPECT_LT(Since(start), 2700ms);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_THAT(messages[0], HasSubstr("HYT00 Another program holds the database"));
    EXPECT_TRUE(std::ranges::is_sorted(waits.waited));
    EXPECT_EQ(waits.ends, 1);
    letGo.join();
    EXPECT_EQ(database.Value("SELECT Name FROM Account"), "");
}

TEST_F(Journals, AReadThatAnotherProgramHoldsUpSpeaksOfNoChanges)
{
    const TestDatabase database(DatabaseKind::SQLite);
    database.ChangeSetting("Timeout", "Timeout = 500");
    LogonIn(database, "delete");
    const auto writer = Holding(database, "BEGIN EXCLUSIVE;");
    KSAccountList accounts;
    EXPECT_NE(KEFetchAccounts(&accounts, nullptr, nullptr, KEFlag::Row), KEResult::Ok);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_THAT(messages[0], HasSubstr("HYT00 Another program holds the database"));
    EXPECT_THAT(messages[0], testing::Not(HasSubstr("change")));

    const StoppingWaits waits;
    EXPECT_NE(KEFetchAccounts(&accounts, nullptr, nullptr, KEFlag::Row), KEResult::Ok);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_THAT(messages[1], HasSubstr("You stopped waiting"));
    EXPECT_THAT(messages[1], HasSubstr("nothing was read"));
}

/// What a wait handler might call, each of which would join, end or leave the operation that waits, or
/// change how it goes on. The handler's own lock and transaction come first, then the end of the caller's.
const struct {
    const char* name;
    int (*call)();
} CallsFromInside[] = {
    {"KELogoff", KELogoff},
    {"KELock", KELock},
    {"KEUnLock", KEUnLock},
    {"KEBeginTransaction", KEBeginTransaction},
    {"KEEndTransaction", [] { return KEEndTransaction(0); }},
    {"KEEndTransaction of the caller's transaction", [] { return KEEndTransaction(0); }},
    {"KEInsertAccount",
     [] {
         KSAccount account;
         account.Code = "Nested";
         return KEInsertAccount(&account, KEFlag::Row);
     }},
    {"KEFetchAccounts",
     [] {
         KSAccountList accounts;
         return KEFetchAccounts(&accounts, nullptr, nullptr, KEFlag::Row);
     }},
    {"KESetAutoNotify", [] { return KESetAutoNotify(0); }},
    {"KECancel", KECancel},
};

/// At the first wait, makes every call of CallsFromInside and notes what each returned.
struct CallingFromInside {
    CallingFromInside()
    {
        results.clear();
        KESetWaitHandler(Call);
    }
    ~CallingFromInside() { KESetWaitHandler(nullptr); }

    static int Call(int waited, int)
    {
        if (waited < 0 || !results.empty())
            return 0;
        for (const auto& inside : CallsFromInside)
            results.push_back(inside.call());
        return 0;
    }

    static inline std::vector<int> results;
};

TEST_F(Journals, EveryCallFromInsideAWaitIsRefusedWithItsReasonAndTheWaitingSaveGoesOnWhole)
{
    TestDatabase database(DatabaseKind::SQLite);
    database.ChangeSetting("Timeout", "Timeout = 20000");
    ASSERT_EQ(Logon(database.Name()), KEResult::Ok);
    const auto writer = Holding(database, "BEGIN IMMEDIATE;", 1);
    {
        const CallingFromInside inside;
        ASSERT_EQ(KEBeginTransaction(), KEResult::Ok);
        // Another thread is not refused: it waits for the engine until the caller's transaction is over.
        int otherThreads = KEResult::Failed;
        std::jthread otherThread([&] {
            std::this_thread::sleep_for(300ms);
            KSAccountList accounts;
            otherThreads = KEFetchAccounts(&accounts, nullptr, nullptr, KEFlag::Row);
        });
        EXPECT_EQ(InsertAccount("First"), KEResult::Ok);
        EXPECT_EQ(InsertAccount("Second"), KEResult::Ok);
        EXPECT_EQ(KEEndTransaction(1), KEResult::Ok);
        otherThread.join();
        EXPECT_EQ(otherThreads, KEResult::Ok);
        ASSERT_EQ(inside.results.size(), std::size(CallsFromInside));
        ASSERT_EQ(messages.size(), std::size(CallsFromInside));
        for (std::size_t call = 0; call < std::size(CallsFromInside); ++call) {
            EXPECT_EQ(inside.results[call], HandlersAnswer) << CallsFromInside[call].name;
            EXPECT_THAT(messages[call], HasSubstr("nothing may join or end")) << CallsFromInside[call].name;
        }
    }
    // The caller's transaction was rolled back whole, and the session is still there.
    EXPECT_EQ(database.Count("Account"), 0);
    KSAccountList accounts;
    EXPECT_EQ(KEFetchAccounts(&accounts, nullptr, nullptr, KEFlag::Row), KEResult::Ok);
    EXPECT_EQ(InsertAccount("After"), KEResult::Ok);
    EXPECT_EQ(database.Value("SELECT count(*) FROM Notify_Trigger"), "1") << "Notifications stay on";
}

TEST_F(Journals, AWaitCountsATimeoutThatIsNoPositiveNumberAsAMinuteAndCanBeStopped)
{
    const struct {
        const char* setting;
        int timeout;
    } cases[] = {
        {"Timeout = 0", 60'000}, {"Timeout = -5", 60'000}, {"Timeout = soon", 60'000},
        {"Timeout =", 60'000},   {"Timeout = 2500", 2500},
    };
    for (const auto& c : cases) {
        TestDatabase database(DatabaseKind::SQLite);
        database.ChangeSetting("Timeout", c.setting);
        ASSERT_EQ(Logon(database.Name()), KEResult::Ok) << c.setting;
        const auto writer = Holding(database, "BEGIN IMMEDIATE;");
        const StoppingWaits waits;
        StoppingWaits::timeouts.clear();
        StoppingWaits::ends = 0;

        const auto start = std::chrono::steady_clock::now();
        EXPECT_NE(InsertAccount("Stopped"), KEResult::Ok) << c.setting;
        EXPECT_LT(Since(start), 1000ms) << c.setting;
        EXPECT_EQ(StoppingWaits::timeouts, std::vector<int>{c.timeout}) << c.setting;
        EXPECT_EQ(StoppingWaits::ends, 1) << c.setting;
        ASSERT_EQ(messages.size(), 1) << c.setting;
        EXPECT_THAT(messages[0], HasSubstr("You stopped waiting")) << c.setting;
        EXPECT_THAT(messages[0], HasSubstr("nothing was saved")) << c.setting;
        EXPECT_THAT(messages[0], HasSubstr("your changes are kept")) << c.setting;
        EXPECT_EQ(database.Count("Account"), 0) << c.setting;
        KELogoff();
        messages.clear();
    }
}

TEST_F(Journals, OnPostgreSqlASaveThatARowLockHoldsUpWaitsTheTimeoutAndCanBeStopped)
{
    TestDatabase database(DatabaseKind::PostgreSQL);
    KSAccount account;
    LogonWithAnAccount(database, account);
    const auto modify = [&](const char* name) {
        account.Name = name;
        return KEModifyAccount(&account, nullptr, KEFlag::Row);
    };
    // Another connection locks the row that the save needs, after the counters that it takes first.
    const auto holdRow = [&] {
        database.Connection().Execute("UPDATE Account SET Name = Name WHERE Code = 'ACME'");
    };

    holdRow();
    auto start = std::chrono::steady_clock::now();
    EXPECT_NE(modify("Refused"), KEResult::Ok);
    EXPECT_GT(Since(start), 1900ms);
    EXPECT_LT(Since(start), 3500ms);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_THAT(messages[0], HasSubstr("HYT00 Another program holds the database"));

    {
        const StoppingWaits waits;
        StoppingWaits::timeouts.clear();
        start = std::chrono::steady_clock::now();
        EXPECT_NE(modify("Stopped"), KEResult::Ok);
        EXPECT_LT(Since(start), 1000ms);
        EXPECT_EQ(StoppingWaits::timeouts, std::vector<int>{2000});
        ASSERT_EQ(messages.size(), 2);
        EXPECT_THAT(messages[1], HasSubstr("You stopped waiting"));
    }

    std::jthread letGo([&] {
        std::this_thread::sleep_for(1s);
        database.Connection().Commit();
    });
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(modify("Waited"), KEResult::Ok);
    EXPECT_GT(Since(start), 500ms);
    letGo.join();
    EXPECT_EQ(database.Value("SELECT Name FROM Account"), "Waited");
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(Journals, NoSettingOfTheDataSourceLetsASaveHalfSucceed)
{
    // Names that a connection string cannot carry come second: their data sources' own settings would reach
    // the driver unless the engine names them all itself.
    const struct {
        const char* before; ///< Around the data source's own name.
        const char* after;
        const char* key;
        const char* setting;
    } cases[] = {
        {"", "", "NoTXN", "NoTXN = 1"},
        {"", "", "NoTXN", "NoTXN = yes"},
        {"", "", "NoTXN", "notxn=true"},
        {"", ";{x}=%+", "NoTXN", "NoTXN = 1"},
        {"{", "}", "NoTXN", "NoTXN = True"},
        {"", ";{x}=%+", "JournalMode", "JournalMode = OFF"},
        {"{", "}", "JournalMode", "JournalMode = MEMORY"},
    };
    for (const auto& c : cases) {
        TestDatabase database(DatabaseKind::SQLite);
        database.ChangeSetting(c.key, c.setting);
        const std::string name = c.before + database.Name() + c.after;
        if (name != database.Name())
            database.AddDataSourceNamed(name);
        ASSERT_EQ(Shell(database, "PRAGMA journal_mode = DELETE"), "delete");
        // The second row of the save fails.
        Shell(database, "CREATE TRIGGER NoVersion BEFORE INSERT ON Project_Versions "
                        "BEGIN SELECT RAISE(ABORT, 'no version'); END");
        {
            // While another program reads, the file stays in its rollback journal.
            const auto reader = Holding(database, "BEGIN; SELECT count(*) FROM Users;");
            ASSERT_EQ(Logon(name), KEResult::Ok) << name << ": " << c.setting;
        }
        EXPECT_THAT(Pragma(connection, "journal_mode"), testing::AnyOf("delete", "wal"))
            << name << ": " << c.setting;

        KSProject project;
        project.Name = "/Tools";
        project.AddVersion(std::make_unique<KSVersion>()).VersionName = "1.0";
        EXPECT_NE(KEInsertProject(&project, KEFlag::Row | KEFlag::Sets), KEResult::Ok) << c.setting;
        EXPECT_EQ(database.Count("Project"), 0) << name << ": " << c.setting;
        EXPECT_EQ(Shell(database, "PRAGMA integrity_check"), "ok") << name << ": " << c.setting;
        KELogoff();
        ASSERT_EQ(messages.size(), 1) << name << ": " << c.setting;
        EXPECT_THAT(messages[0], HasSubstr("no version"));
        messages.clear();
    }
}

TEST_F(Journals, OfADatabaseFileWithASecondNameWouldBeTwoAndTheLogonIsRefused)
{
    TestDatabase database(DatabaseKind::SQLite);
    const TemporaryDirectory elsewhere;
    const std::filesystem::path link = elsewhere / "bar.db";
    ASSERT_EQ(Logon(database.Name(), 0), KEResult::Ok);
    ASSERT_EQ(InsertAccount("Before"), KEResult::Ok);

    // Every call connects afresh, and each connection is checked.
    std::filesystem::create_hard_link(database.File(), link);
    EXPECT_NE(InsertAccount("Linked"), KEResult::Ok);
    KELogoff();
    EXPECT_NE(Logon(database.Name()), KEResult::Ok);
    ASSERT_EQ(messages.size(), 2);
    for (const std::string& message : messages) {
        EXPECT_THAT(message, HasSubstr(database.File().string()));
        EXPECT_THAT(message, HasSubstr("2 names"));
        EXPECT_THAT(message, HasSubstr("Remove the other names"));
    }

    std::filesystem::remove(link);
    messages.clear();
    ASSERT_EQ(Logon(database.Name()), KEResult::Ok);
    EXPECT_EQ(InsertAccount("After"), KEResult::Ok);
    EXPECT_EQ(database.Rows("SELECT Code FROM Account ORDER BY Code"),
              (std::vector<std::string>{"After", "Before"}));
    EXPECT_THAT(messages, testing::IsEmpty());
}

TEST_F(Journals, WhereTheSystemHasNoDescriptionLocksAreTheRollbackJournalOrNothingIsSaved)
{
    const struct {
        const char* what;
        bool anotherReads; ///< And keeps the file in its log.
        const char* says;
        const char* journal; ///< Then.
        const char* saved;
    } cases[] = {
        {"alone", false, "SQLite databases are kept in the rollback journal", "delete", "saved 2"},
        {"beside another program", true, "keeps it in a write-ahead log", "wal", "saved 0"},
    };
    for (const auto& c : cases) {
        const TestDatabase database(DatabaseKind::SQLite);
        ASSERT_EQ(Shell(database, "PRAGMA journal_mode"), "wal");
        std::unique_ptr<ChildProcess> reader;
        if (c.anotherReads)
            reader = Holding(database, "SELECT count(*) FROM Users;");

        const std::filesystem::path tests = core::ProgramDirectory() / "../tests";
        ChildProcess filer({"env", "LD_PRELOAD=" + (tests / "nodescriptionlocks.so").native(),
                            "ASAN_OPTIONS=verify_asan_link_order=0", tests / "filer", database.Name(),
                            TestDatabase::Administrator, TestDatabase::Password, "2"});
        ASSERT_EQ(filer.Wait(), 0) << c.what << ": " << filer.Output();
        EXPECT_THAT(filer.Output(), HasSubstr(c.says)) << c.what;
        EXPECT_THAT(filer.Output(), HasSubstr(c.saved)) << c.what;
        EXPECT_EQ(Shell(database, "PRAGMA journal_mode"), c.journal) << c.what;
    }
}

/// Takes every file descriptor that the process may have but `left`, until it is destroyed.
class FullDescriptorTable {
public:
    explicit FullDescriptorTable(int left)
    {
        getrlimit(RLIMIT_NOFILE, &m_limit);
        constexpr rlim_t Few = 256;
        const rlimit few{std::min(Few, m_limit.rlim_cur), m_limit.rlim_max};
        setrlimit(RLIMIT_NOFILE, &few);
        for (int descriptor; (descriptor = dup(STDERR_FILENO)) >= 0;)
            m_taken.push_back(descriptor);
        for (; left > 0 && !m_taken.empty(); --left) {
            close(m_taken.back());
            m_taken.pop_back();
        }
    }

    ~FullDescriptorTable()
    {
        for (const int descriptor : m_taken)
            close(descriptor);
        setrlimit(RLIMIT_NOFILE, &m_limit);
    }

private:
    rlimit m_limit{};
    std::vector<int> m_taken;
};

TEST_F(Journals, ASaveWithNoDescriptorLeftFailsWithinTheTimeoutAndSaysThatTooManyFilesAreOpen)
{
    const TestDatabase database(DatabaseKind::SQLite);
    database.ChangeSetting("Timeout", "Timeout = 5000");
    // Every call connects, and needs descriptors for the database's files and for their locks: with a few
    // left, one of those is the one that is missing.
    ASSERT_EQ(Logon(database.Name(), 0), KEResult::Ok);
    for (int left = 0; left <= 8; ++left) {
        messages.clear();
        const auto start = std::chrono::steady_clock::now();
        int result = KEResult::Ok;
        {
            const FullDescriptorTable full(left);
            result = InsertAccount("Left" + std::to_string(left));
        }
        EXPECT_LT(Since(start), 5000ms) << left;
        if (result == KEResult::Ok)
            continue;
        // Also where not even the connection could be made.
        EXPECT_THAT(messages, testing::Not(testing::IsEmpty())) << left;
        EXPECT_THAT(messages, testing::Each(HasSubstr("HY014 This program has too many files open"))) << left;
        messages.clear();
        EXPECT_EQ(InsertAccount("Left" + std::to_string(left)), KEResult::Ok) << "Nothing is left locked";
    }
}

} // namespace
