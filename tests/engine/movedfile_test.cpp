// An SQLite database file that is moved while programs work on it. SQLite keeps the file's log and shared
// memory beside its name, so no two programs may save through two names of it: no save that a program was
// told is done is lost, a session whose file has moved refuses to save and says to log on again, and a file
// moved whole while nobody writes works again once everybody has logged on again.
#include "engine/datasource/odbcini.h"
#include "engine/kordata.h"
#include "platform/core/installation.h"
#include "records/logoninfo.h"
#include "records/records.h"
#include "tests/support/childprocess.h"
#include "tests/support/database/testdatabase.h"
#include "tests/support/eventually.h"
#include "tests/support/temporarydirectory.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

using testing::HasSubstr;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

constexpr const char* Moved = "is no longer where this session opened it";
constexpr const char* Companion = "is no longer the one that this session saves through";
constexpr const char* UnderAnotherName = "open under another name";
constexpr const char* LogOnAgain = "Log on again";

/// The rows that another program reads in `file`, as the sqlite3 shell writes them.
std::vector<std::string> Read(const fs::path& file, const std::string& sql)
{
    ChildProcess shell({"sqlite3", "-batch", file, sql});
    EXPECT_EQ(shell.Wait(), 0) << shell.Output();
    std::vector<std::string> rows;
    std::istringstream lines(shell.Output());
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    return rows;
}

/// A data source of its own for `file`.
std::string DataSourceFor(const fs::path& file)
{
    static int count = 0;
    const std::string name = "MovedFile" + std::to_string(++count);
    datasource::Register(name, datasource::SqliteAttributes(file));
    return name;
}

/// Another program that files `count` incidents through `dataSource`, one every 10 ms.
std::unique_ptr<ChildProcess> Filer(const std::string& dataSource, int count)
{
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{core::ProgramDirectory() / "../tests/incidentfiler", dataSource,
                                 TestDatabase::Administrator, TestDatabase::Password, std::to_string(count)});
}

bool IsId(const std::string& line)
{
    return !line.empty() && std::ranges::all_of(line, [](char c) { return c >= '0' && c <= '9'; });
}

/// The ids of the incidents that a filer was told are saved.
std::vector<std::string> Saved(const ChildProcess& filer)
{
    std::vector<std::string> ids;
    std::istringstream lines(filer.Output());
    for (std::string line; std::getline(lines, line);)
        if (IsId(line))
            ids.push_back(line);
    return ids;
}

/// What the engine told a filer's user.
std::string Told(const ChildProcess& filer)
{
    std::string told;
    std::istringstream lines(filer.Output());
    for (std::string line; std::getline(lines, line);)
        if (!IsId(line))
            told += line + "\n";
    return told;
}

fs::path Beside(const fs::path& file, const char* suffix)
{
    return fs::path(file) += suffix;
}

class MovedFiles : public testing::Test {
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

    static int Logon(const std::string& dataSource)
    {
        KSLogonBlock block(dataSource, TestDatabase::Administrator, TestDatabase::Password,
                           LogonFlag::KeepSession);
        return KELogon(&block);
    }

    static int InsertAccount(const std::string& code)
    {
        KSAccount account;
        account.Code = code;
        return KEInsertAccount(&account, KEFlag::Row);
    }

    static inline std::vector<std::string> messages;
};

TEST_F(MovedFiles, OfProgramsThatSaveWhileTheFileMovesNoSaveReportedDoneIsLost)
{
    const struct {
        const char* move;
        void (*apply)(const fs::path& from, const fs::path& to);
    } cases[] = {
        {"renamed into another folder",
         [](const fs::path& from, const fs::path& to) { fs::rename(from, to); }},
        {"linked there and unlinked here",
         [](const fs::path& from, const fs::path& to) {
             fs::create_hard_link(from, to);
             fs::remove(from);
         }},
    };
    for (const auto& c : cases) {
        const TestDatabase database(DatabaseKind::SQLite);
        const TemporaryDirectory elsewhere;
        const fs::path moved = elsewhere / "korvane.db";
        const auto first = Filer(database.Name(), 400);
        std::this_thread::sleep_for(1s);
        ASSERT_FALSE(first->HasEnded()) << first->Output();

        c.apply(database.File(), moved);
        const auto second = Filer(DataSourceFor(moved), 150);
        EXPECT_EQ(first->Wait(), 2) << c.move;
        EXPECT_THAT(Told(*first), HasSubstr(Moved)) << c.move;
        EXPECT_THAT(Told(*first), HasSubstr(LogOnAgain)) << c.move;
        // The second logs on while the first still has the file, and is refused, or after it has let go.
        if (second->Wait() != 0) {
            EXPECT_THAT(Told(*second), HasSubstr(UnderAnotherName)) << c.move;
        }

        std::vector<std::string> saved = Saved(*first);
        EXPECT_FALSE(saved.empty()) << c.move;
        std::ranges::copy(Saved(*second), std::back_inserter(saved));
        std::vector<std::string> stored = Read(moved, "SELECT IncidentID FROM Incident");
        std::ranges::sort(saved);
        std::ranges::sort(stored);
        EXPECT_TRUE(std::ranges::includes(stored, saved))
            << c.move << ": " << saved.size() << " saved, " << stored.size() << " stored";
        EXPECT_EQ(Read(moved, "PRAGMA integrity_check"), std::vector<std::string>{"ok"}) << c.move;
    }
}

TEST_F(MovedFiles, ASessionWhoseFileNoLongerHasItsNameRefusesToSaveAndSaysWhy)
{
    const struct {
        const char* change;
        const char* suffix; ///< Of the file that is changed.
        bool replaced;      ///< By a copy under its name, rather than moved away.
        const char* expected;
    } cases[] = {
        {"the database moved away", "", false, Moved},
        {"the database replaced by a copy", "", true, Moved},
        {"the log moved away", "-wal", false, Companion},
        {"the shared memory replaced by a copy", "-shm", true, Companion},
    };
    for (const auto& c : cases) {
        TestDatabase database(DatabaseKind::SQLite);
        const TemporaryDirectory elsewhere;
        ASSERT_EQ(Logon(database.Name()), KEResult::Ok) << c.change;
        ASSERT_EQ(InsertAccount("Before"), KEResult::Ok) << c.change;

        const fs::path changed = Beside(database.File(), c.suffix);
        const fs::path away = elsewhere / changed.filename();
        if (c.replaced) {
            fs::copy_file(changed, away);
            fs::rename(away, changed);
        } else {
            fs::rename(changed, away);
        }
        EXPECT_NE(InsertAccount("After"), KEResult::Ok) << c.change;
        ASSERT_EQ(messages.size(), 1) << c.change;
        EXPECT_THAT(messages[0], HasSubstr(changed.string())) << c.change;
        EXPECT_THAT(messages[0], HasSubstr(c.expected)) << c.change;
        EXPECT_THAT(messages[0], HasSubstr(LogOnAgain)) << c.change;
        KELogoff();

        const fs::path file = *c.suffix || c.replaced ? database.File() : away;
        EXPECT_EQ(Read(file, "SELECT count(*) FROM Account WHERE Code = 'After'"),
                  std::vector<std::string>{"0"})
            << c.change;
        messages.clear();
    }
}

TEST_F(MovedFiles, ASessionThatEndsAfterItsFileMovedLeavesWhatItSavedInTheFile)
{
    const struct {
        const char* end;
        bool saveFirst; ///< Tries to save, and is refused, before it ends.
    } cases[] = {{"logged off", false}, {"refused, then logged off", true}};
    for (const auto& c : cases) {
        const TestDatabase database(DatabaseKind::SQLite);
        const TemporaryDirectory elsewhere;
        const fs::path moved = elsewhere / "korvane.db";
        ASSERT_EQ(Logon(database.Name()), KEResult::Ok) << c.end;
        ASSERT_EQ(InsertAccount("Before"), KEResult::Ok) << c.end;
        fs::rename(database.File(), moved);
        if (c.saveFirst) {
            EXPECT_NE(InsertAccount("Refused"), KEResult::Ok) << c.end;
        }
        KELogoff();
        EXPECT_EQ(Read(moved, "SELECT Code FROM Account"), std::vector<std::string>{"Before"}) << c.end;
        EXPECT_EQ(Read(moved, "PRAGMA integrity_check"), std::vector<std::string>{"ok"}) << c.end;
        messages.clear();
    }
}

TEST_F(MovedFiles, ALogonToAFileThatAnotherProgramHasOpenUnderAnotherNameIsRefused)
{
    const TestDatabase database(DatabaseKind::SQLite);
    const TemporaryDirectory elsewhere;
    const fs::path moved = elsewhere / "korvane.db";
    const std::string dataSource = DataSourceFor(moved);
    {
        // The shell has read the file, and keeps it open.
        const fs::path mark = elsewhere / "reading";
        ChildProcess reader({"sqlite3", "-batch", "-cmd", "SELECT count(*) FROM Users;", database.File(),
                             ".shell touch " + mark.native(), ".shell sleep 60"});
        ASSERT_TRUE(Eventually([&] { return fs::exists(mark) || reader.HasEnded(); }));
        ASSERT_FALSE(reader.HasEnded()) << reader.Output();
        fs::rename(database.File(), moved);

        EXPECT_NE(Logon(dataSource), KEResult::Ok);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_THAT(messages[0], HasSubstr(moved.string()));
        EXPECT_THAT(messages[0], HasSubstr(UnderAnotherName));
    }
    messages.clear();
    ASSERT_EQ(Logon(dataSource), KEResult::Ok);
    EXPECT_EQ(InsertAccount("After"), KEResult::Ok);
    EXPECT_THAT(messages, testing::IsEmpty());
}

TEST_F(MovedFiles, AProgramOnTheNewNameIsRefusedWhileASessionKeepsTheOldOne)
{
    const TestDatabase database(DatabaseKind::SQLite);
    const TemporaryDirectory elsewhere;
    const fs::path moved = elsewhere / "korvane.db";
    const std::string dataSource = DataSourceFor(moved);
    ASSERT_EQ(Logon(database.Name()), KEResult::Ok);
    ASSERT_EQ(InsertAccount("Before"), KEResult::Ok);
    fs::rename(database.File(), moved);

    const auto refused = Filer(dataSource, 5);
    EXPECT_EQ(refused->Wait(), 1);
    EXPECT_THAT(Told(*refused), HasSubstr(UnderAnotherName));
    KELogoff();
    const auto filer = Filer(dataSource, 5);
    EXPECT_EQ(filer->Wait(), 0) << Told(*filer);
    EXPECT_EQ(Read(moved, "SELECT Code FROM Account"), std::vector<std::string>{"Before"});
    EXPECT_EQ(Read(moved, "SELECT count(*) FROM Incident"), std::vector<std::string>{"5"});
}

TEST_F(MovedFiles, AFileMovedWholeWhileNobodyWritesWorksOnceEverybodyHasLoggedOnAgain)
{
    const TestDatabase database(DatabaseKind::SQLite);
    const TemporaryDirectory elsewhere;
    const fs::path moved = elsewhere / "korvane.db";
    ASSERT_EQ(Logon(database.Name()), KEResult::Ok);
    ASSERT_EQ(InsertAccount("Before"), KEResult::Ok);

    // The session is kept, so its log and shared memory are there to move too.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        ASSERT_TRUE(fs::exists(Beside(database.File(), suffix))) << suffix;
        fs::rename(Beside(database.File(), suffix), Beside(moved, suffix));
    }
    EXPECT_NE(InsertAccount("Refused"), KEResult::Ok);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_THAT(messages[0], HasSubstr(Moved));
    EXPECT_THAT(messages[0], HasSubstr(LogOnAgain));

    messages.clear();
    const std::string dataSource = DataSourceFor(moved);
    ASSERT_EQ(Logon(dataSource), KEResult::Ok);
    EXPECT_EQ(InsertAccount("After"), KEResult::Ok);
    const auto other = Filer(dataSource, 5);
    EXPECT_EQ(other->Wait(), 0) << Told(*other);
    EXPECT_EQ(InsertAccount("Last"), KEResult::Ok);
    EXPECT_THAT(messages, testing::IsEmpty());
    KELogoff();

    EXPECT_EQ(Read(moved, "SELECT Code FROM Account ORDER BY Code"),
              (std::vector<std::string>{"After", "Before", "Last"}));
    EXPECT_EQ(Read(moved, "SELECT count(*) FROM Incident"), std::vector<std::string>{"5"});
    EXPECT_EQ(Read(moved, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

} // namespace
