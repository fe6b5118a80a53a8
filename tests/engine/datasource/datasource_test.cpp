#include "engine/datasource/datasource.h"

#include "engine/datasource/storedpassword.h"
#include "platform/core/files.h"
#include "platform/core/installation.h"
#include "tests/support/childprocess.h"
#include "tests/support/database/databasetest.h"
#include "tests/support/refusedpaths.h"

#include <gmock/gmock.h>

#include <cstdio>

#include <sys/wait.h>

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

const datasource::Administrator Admin{TestDatabase::Administrator, TestDatabase::Password};

int RunKornewdb(const std::string& arguments, const std::string& input)
{
    const std::string command = "'" + (core::ProgramDirectory() / "kornewdb").string() + "' " + arguments;
    FILE* program = popen(command.c_str(), "w");
    std::fputs(input.c_str(), program);
    return WEXITSTATUS(pclose(program));
}

class NewDataSource : public testing::Test {
protected:
    const fs::path ini = UsePrivateOdbcIni();
    const TemporaryDirectory directory;
};

TEST_F(NewDataSource, TheProgramCreatesAndRegistersIt)
{
    ASSERT_TRUE(core::WriteFile(ini, "; my own notes\n"));
    const fs::path file = directory / "new folder/team's.db";

    ASSERT_EQ(RunKornewdb("'My Team' --admin \"O'Brien\" --file \"" + file.string() + '"', "p w;d\nmore\n"),
              0);

    EXPECT_THAT(datasource::List(), Contains("My Team"));
    EXPECT_THAT(*core::ReadFile(ini), StartsWith("; my own notes\n"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    std::string password;
    odbc::Connection(odbc::Credentials{"My Team"})
        .Query("SELECT Password FROM Users, Defaults WHERE UserID = AdministratorID AND UserID = ?",
               {"O'Brien"}, [&](const odbc::Row& row) { password = row[0].text; });
    EXPECT_EQ(datasource::UnscramblePassword(password), "p w;d");
    EXPECT_NE(password, "p w;d");
}

TEST_F(NewDataSource, ARefusalLeavesNothingBehind)
{
    const TestDatabase existing;
    ASSERT_TRUE(core::WriteFile(directory / "taken", "precious"));
    const std::string iniBefore = *core::ReadFile(ini);

    const struct {
        std::string name;
        const char* file;
        datasource::Administrator administrator;
        const char* reason;
    } cases[] = {
        {"Fresh", "taken", Admin, "File exists"},
        {existing.Name(), "new", Admin, "exists already"},
        {"A]\n[B", "new", Admin, "needs a name"},
        {"Fresh", "new;NoTXN=1", Admin, "needs a path"},
        {"Fresh", "new\nDriver=other", Admin, "needs a path"},
        {"Fresh", "new", {"admin", ""}, "needs a password"},
        {"Fresh", "new", {"admin", "thirteen long"}, "needs a password"},
        {"Fresh", "new", {"", "secret"}, "needs a user id"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { datasource::Create(c.name, directory / c.file, c.administrator); },
                    testing::ThrowsMessage<datasource::Error>(HasSubstr(c.reason)));
    }
    EXPECT_EQ(core::ReadFile(ini), iniBefore);
    EXPECT_EQ(core::ReadFile(directory / "taken"), "precious");
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.Path()), {}), 1);
}

TEST_F(NewDataSource, NeverTakesTheFilesOfADatabaseInUseNorWhatIsNoFile)
{
    const RefusedPaths paths(directory / "guarded.db");
    const std::string iniBefore = *core::ReadFile(ini);
    for (const RefusedPath& c : paths.All()) {
        EXPECT_THAT([&] { datasource::Create("Fresh", c.Path(), Admin); },
                    testing::ThrowsMessage<datasource::Error>(
                        testing::Truly([&](const std::string& message) { return Explains(message, c); })))
            << c.what;
    }
    EXPECT_THAT(paths.Changes(), testing::IsEmpty());
    EXPECT_EQ(core::ReadFile(ini), iniBefore);
}

using ExistingDataSource = testing::TestWithParam<DatabaseKind>;
INSTANTIATE_TEST_SUITE_P(, ExistingDataSource, BothDatabases(), DatabaseName);

TEST_P(ExistingDataSource, IsFilledOnceOnly)
{
    TestDatabase database(GetParam(), TestDatabase::Content::NoTables);
    ASSERT_EQ(RunKornewdb(database.Name() + " --admin admin", "secret\n"), 0);
    for (const char* list : {"Contact", "Related", "Category", "Priority", "Severity", "Status"})
        EXPECT_GT(database.Count(list + std::string("_Type")), 2) << list;

    const auto before = database.Contents();
    EXPECT_EQ(RunKornewdb(database.Name() + " --admin admin", "secret\n"), 1);
    EXPECT_EQ(database.Contents(), before);
}

TEST_P(ExistingDataSource, KeepsAForeignTableAndGainsNoneOfOurs)
{
    TestDatabase database(GetParam(), TestDatabase::Content::NoTables);
    database.Execute("CREATE TABLE Report (Pages INTEGER)");
    database.Execute("INSERT INTO Report VALUES (12)");

    EXPECT_THROW(datasource::Fill(database.Name(), Admin), datasource::Error);
    EXPECT_THAT(database.Contents(), testing::ElementsAre("report: 12"));
}

TEST(ExistingSqliteDataSource, IsFilledAllOrNothingWhateverItsSettingsSay)
{
    for (const char* before : {"", "{"}) {
        TestDatabase database(DatabaseKind::SQLite, TestDatabase::Content::NoTables);
        database.ChangeSetting("NoTXN", "NoTXN = 1");
        const std::string name = before + database.Name() + (*before ? "}" : "");
        if (name != database.Name())
            database.AddDataSourceNamed(name);
        database.Execute("CREATE TABLE Report (Pages INTEGER)");

        EXPECT_THROW(datasource::Fill(name, Admin), datasource::Error) << name;
        EXPECT_THAT(database.Rows("SELECT name FROM sqlite_schema"), testing::ElementsAre("Report")) << name;
    }
}

TEST(ExistingSqliteDataSource, WithASecondNameIsLeftEmptyAndTheProgramSaysWhy)
{
    TestDatabase database(DatabaseKind::SQLite, TestDatabase::Content::NoTables);
    const TemporaryDirectory elsewhere;
    fs::create_hard_link(database.File(), elsewhere / "bar.db");

    ChildProcess kornewdb(
        {(core::ProgramDirectory() / "kornewdb").string(), database.Name(), "--admin", "admin"}, "secret\n");
    EXPECT_EQ(kornewdb.Wait(), 1);
    EXPECT_THAT(kornewdb.Output(), HasSubstr("has 2 names"));
    EXPECT_THAT(kornewdb.Output(), HasSubstr("Remove the other names"));
    EXPECT_THAT(database.Rows("SELECT name FROM sqlite_schema"), testing::IsEmpty());

    fs::remove(elsewhere / "bar.db");
    EXPECT_EQ(RunKornewdb(database.Name() + " --admin admin", "secret\n"), 0);
}

TEST(StoredPassword, EveryByteSurvivesAsPlainDigits)
{
    for (int byte = 1; byte < 256; ++byte) {
        const std::string password(12, static_cast<char>(byte));
        const std::string stored = datasource::ScramblePassword(password);
        EXPECT_THAT(stored, testing::MatchesRegex("[0-9a-fA-F]+"));
        EXPECT_EQ(datasource::UnscramblePassword(stored), password);
    }
}

} // namespace
