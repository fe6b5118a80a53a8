#include "platform/core/files.h"
#include "platform/core/installation.h"
#include "tests/publicapi/linktest.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"

#include <atomic>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sql.h>
#include <sqlext.h>
#include <sys/stat.h>
#include <unistd.h>

using testing::HasSubstr;
using testing::Not;

namespace {

using Session = LinkTest;
INSTANTIATE_TEST_SUITE_P(, Session, BothDatabases(), DatabaseName);

TEST_P(Session, QuietLogonNeedsNoQtAndLastsUntilLogoff)
{
    int count = -1;
    KILogonInfo info = LogonInfo("admin", TestDatabase::Password, KI_LOGON_QUIET | KI_LOGON_KEEP_CONNECTION);
    info.SystemUserIDCapacity = Capacity; // But no buffer.
    ASSERT_EQ(KILogon(&info), KI_OK);
    EXPECT_NE(info.Connection, nullptr);
    EXPECT_STREQ(info.UserID, "admin");
    EXPECT_THAT(core::ReadFile("/proc/self/maps").value_or("libQt6"), Not(HasSubstr("libQt6")));
    EXPECT_EQ(KIFetchUsers(&count, nullptr), KI_OK);
    EXPECT_EQ(KIPing(), KI_OK);

    EXPECT_EQ(KILogoff(), KI_OK);
    EXPECT_EQ(KIFetchUsers(&count, nullptr), KI_NOT_LOGGED_ON);
}

TEST_P(Session, WithoutADisplayFailureIsACode)
{
    KILogonInfo wrong = LogonInfo("admin", "wrong", KI_LOGON_QUIET);
    EXPECT_EQ(KILogon(&wrong), GetParam() == DatabaseKind::SQLite ? KI_WRONG_PASSWORD : KI_CONNECT_FAILED);
    KILogonInfo loud = LogonInfo("admin", TestDatabase::Password, 0);
    EXPECT_EQ(KILogon(&loud), KI_NO_LOGON_DIALOG);
    EXPECT_EQ(KILogon(nullptr), KI_NULL_ARGUMENT);
}

TEST_P(Session, AutoNotifyDecidesWhetherChangesLeaveTriggers)
{
    ASSERT_EQ(LogOn(), KI_OK);
    for (const int on : {0, 1}) {
        KIAccountInfo account{.Code = Text(std::to_string(on))};
        EXPECT_EQ(KISetAutoNotify(on), KI_OK);
        EXPECT_EQ(KIInsertAccount(&account), KI_OK);
        EXPECT_EQ(database.Count("Notify_Trigger"), on);
    }
}

/// Builds the example program, as its comment says, and returns its path.
std::filesystem::path BuildExample(const TemporaryDirectory& directory)
{
    ChildProcess flags(
        {"pkg-config", "--cflags", "--libs", core::LibraryDirectory() / "pkgconfig/korlink.pc"});
    EXPECT_EQ(flags.Wait(), 0) << flags.Output();

    std::vector<std::string> command{C_COMPILER, EXAMPLE_SOURCE, "-o", directory / "fileincident"};
    if (*SANITIZERS)
        command.emplace_back("-fsanitize=" SANITIZERS);
    std::istringstream words(flags.Output());
    command.insert(command.end(), std::istream_iterator<std::string>(words), {});
    ChildProcess compiler(command);
    EXPECT_EQ(compiler.Wait(), 0) << compiler.Output();
    return directory / "fileincident";
}

TEST_P(Session, ExampleBuildsWithPkgConfigAndRuns)
{
    const TemporaryDirectory directory;
    ChildProcess example(
        {BuildExample(directory), database.Name(), "admin", "/Tools", "v1.0", "bob", "Crash"},
        TestDatabase::Password + std::string("\n"));
    ASSERT_EQ(example.Wait(), 0) << example.Output();
    EXPECT_THAT(example.Output(),
                HasSubstr("Filed incident " + database.Value("SELECT IncidentID FROM Incident")));
}

using SqliteSession = LinkTest;
INSTANTIATE_TEST_SUITE_P(, SqliteSession, testing::Values(DatabaseKind::SQLite), DatabaseName);

TEST_P(SqliteSession, KeepsWhatItSavesWhateverElseTheProcessDoesWithTheDatabaseFile)
{
    const TemporaryDirectory directory;
    const std::filesystem::path example = BuildExample(directory);
    ASSERT_EQ(LogOn(), KI_OK);
    KIAccountInfo account{.Code = Text("ACME"), .Name = Text("Before"), .Rate = KI_NULL_DOUBLE};
    ASSERT_EQ(KIInsertAccount(&account), KI_OK);
    int count = 0;
    ASSERT_EQ(KIFetchAccounts(&count, nullptr), KI_OK);
    EXPECT_EQ(count, 1);

    // As a library does that only wants to know what kind of file it is, which costs the process its locks.
    const int descriptor = open(database.File().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    char header[16];
    ASSERT_EQ(read(descriptor, header, sizeof header), sizeof header);
    close(descriptor);

    // Another program logs on, works and logs off again.
    ChildProcess other({example, database.Name(), "admin", "/Tools", "v1.0", "bob", "Crash"},
                       TestDatabase::Password + std::string("\n"));
    ASSERT_EQ(other.Wait(), 0) << other.Output();

    account.Name = Text("After");
    ASSERT_EQ(KIModifyAccount(&account, nullptr), KI_OK);
    ChildProcess reader(
        {"sqlite3", "-batch", database.File(), "SELECT Name FROM Account; SELECT count(*) FROM Incident"});
    ASSERT_EQ(reader.Wait(), 0) << reader.Output();
    EXPECT_EQ(reader.Output(), "After\n1\n");
}

TEST_P(SqliteSession, StaysWholeWhateverAThreadDoesWithTheDatabaseFileWhileBothProgramsSave)
{
    const TemporaryDirectory directory;
    const std::filesystem::path example = BuildExample(directory);
    ASSERT_EQ(LogOn(), KI_OK);

    // Any library in the process may look into the file at any moment, even in the middle of a save.
    std::jthread prying([&](const std::stop_token& stop) {
        for (char header[100]; !stop.stop_requested();) {
            const int descriptor = open(database.File().c_str(), O_RDONLY | O_CLOEXEC);
            if (descriptor >= 0 && read(descriptor, header, sizeof header) >= 0)
                close(descriptor);
        }
    });
    constexpr int OtherIncidents = 12;
    std::atomic<bool> otherFiling = true;
    std::jthread other([&] {
        for (int run = 0; run < OtherIncidents; ++run) {
            ChildProcess filing({example, database.Name(), "admin", "/Tools", "v1.0", "bob", "Crash"},
                                TestDatabase::Password + std::string("\n"));
            EXPECT_EQ(filing.Wait(), 0) << filing.Output();
        }
        otherFiling = false;
    });

    int saved = 0;
    for (; otherFiling || saved < 50; ++saved) {
        KIAccountInfo account{.Code = Text("A" + std::to_string(saved)), .Rate = KI_NULL_DOUBLE};
        ASSERT_EQ(KIInsertAccount(&account), KI_OK) << saved;
    }
    other.join();
    prying.request_stop();
    prying.join();

    ChildProcess reader(
        {"sqlite3", "-batch", database.File(),
         "PRAGMA integrity_check; SELECT count(*) FROM Account; SELECT count(*) FROM Incident"});
    ASSERT_EQ(reader.Wait(), 0) << reader.Output();
    EXPECT_EQ(reader.Output(), "ok\n" + std::to_string(saved) + "\n" + std::to_string(OtherIncidents) + "\n");
}

TEST_P(Session, ACallersOwnQueryThroughTheConnectionHoldsNobodyUp)
{
    const TemporaryDirectory directory;
    const std::filesystem::path example = BuildExample(directory);
    KILogonInfo info = LogonInfo("admin", TestDatabase::Password, KI_LOGON_QUIET | KI_LOGON_KEEP_CONNECTION);
    ASSERT_EQ(KILogon(&info), KI_OK);
    int count = 0;
    ASSERT_EQ(KIFetchUsers(&count, nullptr), KI_OK);

    // What the interface does not offer, the caller reads through the connection, and then idles.
    SQLHSTMT statement = nullptr;
    ASSERT_TRUE(SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, info.Connection, &statement)));
    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecDirect(
        statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>("SELECT count(*) FROM Incident")), SQL_NTS)));
    ASSERT_TRUE(SQL_SUCCEEDED(SQLFetch(statement)));
    SQLFreeHandle(SQL_HANDLE_STMT, statement);

    ChildProcess other({example, database.Name(), "admin", "/Tools", "v1.0", "bob", "Crash"},
                       TestDatabase::Password + std::string("\n"));
    EXPECT_EQ(other.Wait(), 0) << other.Output();
    if (GetParam() == DatabaseKind::SQLite) {
        // No reader is left that the log would have to be kept for.
        ChildProcess checkpoint({"sqlite3", "-batch", database.File(), "PRAGMA wal_checkpoint(TRUNCATE)"});
        ASSERT_EQ(checkpoint.Wait(), 0) << checkpoint.Output();
        EXPECT_EQ(checkpoint.Output(), "0|0|0\n");
    } else {
        EXPECT_EQ(database.Count("pg_stat_activity WHERE state = 'idle in transaction'"), 0);
    }
    EXPECT_EQ(KIFetchUsers(&count, nullptr), KI_OK);
}

/// A program of the caller's own with its own connections to the file, which loads korlink at run time.
class CallerProcess {
public:
    static constexpr int CannotHideProc = 77;

    CallerProcess(const TestDatabase& database, const std::vector<std::string>& steps)
    {
        std::vector<std::string> arguments{core::ProgramDirectory() / "../tests/caller",
                                           core::LibraryDirectory() / "libkorlink.so", database.Name(),
                                           TestDatabase::Password, database.File()};
        arguments.insert(arguments.end(), steps.begin(), steps.end());
        arguments.emplace_back("ready");
        m_process = std::make_unique<ChildProcess>(arguments);
    }

    /// Waits until it has taken its steps, and returns what it said.
    std::string Ready()
    {
        EXPECT_TRUE(
            Eventually([&] { return m_process->HasEnded() || m_process->Output().ends_with("ready\n"); }));
        return m_process->HasEnded() ? m_process->Output() + "ended with " + std::to_string(m_process->Wait())
                                     : m_process->Output();
    }

    int Result() { return m_process->HasEnded() ? m_process->Wait() : -1; }

    pid_t Id() const { return m_process->Id(); }

private:
    std::unique_ptr<ChildProcess> m_process;
};

/// What another program, the sqlite3 shell, says to `sql` when it waits for nothing.
std::string Shell(const TestDatabase& database, const std::string& sql)
{
    ChildProcess shell({"sqlite3", "-batch", "-cmd", ".timeout 0", database.File(), sql});
    shell.Wait();
    return shell.Output();
}

/// Lets a save give up after a second, not a minute.
void ShortenTimeout(const TestDatabase& database)
{
    std::string settings = core::ReadFile(UsePrivateOdbcIni()).value();
    const std::size_t timeout = settings.find("Timeout = ", settings.find("[" + database.Name() + "]"));
    ASSERT_NE(timeout, std::string::npos);
    settings.replace(timeout, settings.find('\n', timeout) - timeout, "Timeout = 1000");
    ASSERT_TRUE(core::WriteFile(UsePrivateOdbcIni(), settings));
}

TEST_P(SqliteSession, TakesTurnsWithTheCallersOwnConnectionsToTheFile)
{
    ShortenTimeout(database);
    const std::string write = "own=BEGIN IMMEDIATE; INSERT INTO Account (Code) VALUES ('Own')";
    const std::string read = "own=BEGIN; SELECT count(*) FROM Account";
    const struct {
        const char* what;
        std::vector<std::string> steps;
        int accounts; ///< Then, with the other program's.
    } cases[] = {
        {"a write open across the logon", {"load", write, "logon", "own=COMMIT", "save=2"}, 4},
        {"a read open across the logon", {"load", read, "logon", "own=COMMIT", "save=2"}, 3},
        // The library comes while the caller holds SQLite's locks, which are the classic ones then.
        {"a write open as the library comes", {write, "load", "logon", "own=COMMIT", "save=2"}, 4},
        {"a read open as the library comes", {read, "load", "logon", "own=COMMIT", "save=2"}, 3},
        {"a thread that reads as the library comes", {"busy", "load", "logon", "save=2", "quiet"}, 3},
    };
    for (const auto& c : cases) {
        database.Execute("DELETE FROM Account");
        CallerProcess caller(database, c.steps);
        EXPECT_EQ(caller.Ready(), "ready\n") << c.what;
        // Another program saves, and no reader is left that the log would have to be kept for.
        EXPECT_EQ(
            Shell(database, "INSERT INTO Account (Code) VALUES ('Other'); PRAGMA wal_checkpoint(TRUNCATE)"),
            "0|0|0\n")
            << c.what;
        EXPECT_EQ(database.Count("Account"), c.accounts) << c.what;
    }
}

/// The kinds of lock, "POSIX" for the classic ones and "OFDLCK" for a description's, that the process `id`
/// holds in each file, by inode.
std::map<std::string, std::set<std::string>> LockKinds(pid_t id)
{
    std::map<std::string, std::set<std::string>> kinds;
    const std::filesystem::path descriptors = "/proc/" + std::to_string(id) + "/fdinfo";
    for (const auto& descriptor : std::filesystem::directory_iterator(descriptors)) {
        std::istringstream lines(core::ReadFile(descriptor.path()).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            // lock:  1: POSIX  ADVISORY  READ 1234 fe:00:5678 128 128
            std::istringstream words(line);
            std::string label, number, kind, mandatory, mode, holder, file;
            if (words >> label >> number >> kind >> mandatory >> mode >> holder >> file && label == "lock:")
                kinds[file.substr(file.rfind(':') + 1)].insert(kind);
        }
    }
    return kinds;
}

TEST_P(SqliteSession, HoldsTheLocksOfAFileThatTheCallerHadOpenBeforeWhereNoCloseDropsThem)
{
    // Another program has read the file, and holds the same bytes of its shared memory as every reader does.
    const std::filesystem::path read = database.File().parent_path() / "read";
    ChildProcess shell({"sqlite3", "-batch", "-cmd", "SELECT count(*) FROM Users", database.File(),
                        ".shell touch " + read.native(), ".shell sleep 60"});
    ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(read); })) << shell.Output();

    CallerProcess caller(database, {"own=SELECT count(*) FROM Users", "load", "logon", "save=1",
                                    "own=BEGIN; SELECT count(*) FROM Users"});
    ASSERT_EQ(caller.Ready(), "ready\n");
    const auto kinds = LockKinds(caller.Id());
    struct stat memory {};
    ASSERT_EQ(stat((database.File().native() + "-shm").c_str(), &memory), 0);
    ASSERT_TRUE(kinds.contains(std::to_string(memory.st_ino))) << "It reads";
    // Never both kinds in one file, and never the classic ones, which any close would drop.
    for (const auto& [file, held] : kinds)
        EXPECT_EQ(held, std::set<std::string>{"OFDLCK"})
            << "inode " << file << (file == std::to_string(memory.st_ino) ? ", -shm" : "");
}

TEST_P(SqliteSession, KeepsItsLocksWhereTheProcessHasNoProc)
{
    CallerProcess caller(database,
                         {"hideproc", "load", "logon", "save=1",
                          "own=BEGIN IMMEDIATE; INSERT INTO Account (Code) VALUES ('Held')", "pry"});
    const std::string said = caller.Ready();
    if (caller.Result() == CallerProcess::CannotHideProc)
        GTEST_SKIP() << "No mount namespace can be made here: " << said;
    EXPECT_EQ(said, "ready\n");
    EXPECT_THAT(Shell(database, "INSERT INTO Account (Code) VALUES ('Other')"),
                HasSubstr("database is locked"));
    EXPECT_EQ(Shell(database, "PRAGMA journal_mode"), "wal\n");
}

} // namespace
