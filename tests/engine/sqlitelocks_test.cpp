// SQLite's locks in a process that opens and closes the database's files for reasons of its own, forks, and
// works on many databases one after another.
#include "tests/support/childprocess.h"
#include "tests/support/database/testdatabase.h"
#include "tests/support/temporarydirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class SqliteLocks : public testing::Test {
protected:
    /// A connection of this process's own, beside the engine's.
    sqlite3* Open() const
    {
        sqlite3* connection = nullptr;
        EXPECT_EQ(sqlite3_open_v2(database.File().c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        return connection;
    }

    static void Run(sqlite3* connection, const char* sql)
    {
        ASSERT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(connection);
    }

    /// Whether the sqlite3 shell, which takes the classic locks, may write at once.
    bool AnotherProgramMayWrite() const
    {
        ChildProcess shell(
            {"sqlite3", "-batch", "-cmd", ".timeout 0", database.File(), "BEGIN IMMEDIATE; COMMIT;"});
        return shell.Wait() == 0;
    }

    /// Opens and closes each of the database's files, as a library that looks into a folder would.
    void Pry() const
    {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            const int descriptor = open((database.File().native() + suffix).c_str(), O_RDONLY | O_CLOEXEC);
            if (descriptor >= 0)
                close(descriptor);
        }
    }

    // Its connection has the engine's lock layer put in place for the whole process.
    TestDatabase database{DatabaseKind::SQLite};
};

TEST_F(SqliteLocks, StayWhateverElseInTheProcessOpensAndClosesTheFiles)
{
    for (const char* journal : {"PRAGMA journal_mode = WAL", "PRAGMA journal_mode = DELETE"}) {
        database.Disconnect();
        sqlite3* holder = Open();
        Run(holder, journal);
        Run(holder, "BEGIN IMMEDIATE; INSERT INTO Account (Code) VALUES ('Held')");
        EXPECT_FALSE(AnotherProgramMayWrite()) << journal;

        Pry();
        EXPECT_FALSE(AnotherProgramMayWrite()) << journal;
        // Another connection of the process comes and goes.
        sqlite3* passing = Open();
        Run(passing, "SELECT count(*) FROM Users");
        sqlite3_close(passing);
        EXPECT_FALSE(AnotherProgramMayWrite()) << journal;

        Run(holder, "ROLLBACK");
        EXPECT_TRUE(AnotherProgramMayWrite()) << journal;
        sqlite3_close(holder);
    }
}

TEST_F(SqliteLocks, DieWithTheirProcessThoughAForkedChildLivesOn)
{
    database.Disconnect();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        sqlite3* connection = Open();
        if (sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            _exit(1);
        // A child that never runs another program, and outlives its parent.
        if (fork() == 0) {
            sleep(30);
            _exit(0);
        }
        (void)!write(ready[1], "x", 1);
        pause();
        _exit(0);
    }
    char mark = 0;
    ASSERT_EQ(read(ready[0], &mark, 1), 1);
    EXPECT_FALSE(AnotherProgramMayWrite());

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(AnotherProgramMayWrite());
    close(ready[0]);
    close(ready[1]);
}

TEST_F(SqliteLocks, FailAtOnceWhileNoDescriptorIsLeftForThem)
{
    // In the rollback journal, SQLite's first lock of the file comes before it needs any other file.
    const TemporaryDirectory directory;
    const fs::path file = directory / "full.db";
    sqlite3* creating = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &creating), SQLITE_OK);
    Run(creating, "CREATE TABLE t (a)");
    sqlite3_close(creating);
    const auto anotherProgramMayWrite = [&] {
        ChildProcess shell(
            {"sqlite3", "-batch", "-cmd", ".timeout 0", file, "INSERT INTO t VALUES ('other')"});
        return shell.Wait() == 0;
    };

    int results[2];
    int go[2];
    ASSERT_EQ(pipe(results), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* connection = nullptr;
        sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
        const rlimit few{256, 256};
        setrlimit(RLIMIT_NOFILE, &few);
        std::vector<int> filling;
        for (int descriptor; (descriptor = dup(STDERR_FILENO)) >= 0;)
            filling.push_back(descriptor);
        const int full[] = {
            sqlite3_exec(connection, "BEGIN; SELECT count(*) FROM t", nullptr, nullptr, nullptr),
            sqlite3_system_errno(connection)};
        for (const int descriptor : filling)
            close(descriptor);
        sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr);
        (void)!write(results[1], full, sizeof full);
        char mark = 0;
        (void)!read(go[0], &mark, 1);
        const int freed =
            sqlite3_exec(connection, "INSERT INTO t VALUES ('freed')", nullptr, nullptr, nullptr);
        (void)!write(results[1], &freed, sizeof freed);
        _exit(0);
    }
    int full[2] = {};
    ASSERT_EQ(read(results[0], full, sizeof full), sizeof full);
    // Busy, SQLite would try again for seconds where nobody holds what it waits for.
    EXPECT_EQ(full[0], SQLITE_IOERR) << "A lock that cannot be taken is an error";
    EXPECT_EQ(full[1], EMFILE);
    EXPECT_TRUE(anotherProgramMayWrite()) << "Nothing is left locked";
    ASSERT_EQ(write(go[1], "x", 1), 1);
    int freed = -1;
    ASSERT_EQ(read(results[0], &freed, sizeof freed), sizeof freed);
    EXPECT_EQ(freed, SQLITE_OK);
    waitpid(child, nullptr, 0);
    for (const int descriptor : {results[0], results[1], go[0], go[1]})
        close(descriptor);
}

TEST_F(SqliteLocks, LeaveNoDescriptorOpenForAFileThatIsGone)
{
    const TemporaryDirectory directory;
    const auto descriptors = [] {
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
    };
    const auto before = descriptors();
    for (int round = 0; round < 30; ++round) {
        const fs::path file = directory / ("round" + std::to_string(round) + ".db");
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
        Run(connection, "PRAGMA journal_mode = WAL; CREATE TABLE t (a); INSERT INTO t VALUES (1)");
        sqlite3_close(connection);
        fs::remove(file);
    }
    EXPECT_EQ(descriptors(), before);
}

} // namespace
