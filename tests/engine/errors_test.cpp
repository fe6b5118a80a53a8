#include "tests/engine/enginetest.h"

#include "platform/core/scopeexit.h"
#include "tests/support/temporarydirectory.h"

using testing::HasSubstr;

namespace {

class Errors : public EngineTest {
protected:
    static int InsertDuplicate()
    {
        KSUser user;
        user.UserID = "ADMIN";
        return KEInsertUser(&user, KEFlag::Row);
    }

    int FetchFromMissingTable()
    {
        database.Execute("DROP TABLE IF EXISTS Report");
        KSReportList reports;
        return KEFetchReports(&reports, nullptr, nullptr, KEFlag::Row);
    }
};
INSTANTIATE_TEST_SUITE_P(, Errors, BothDatabases(), DatabaseName);

TEST_P(Errors, ReachTheHandlerWhichCannotMakeThemSucceed)
{
    EXPECT_EQ(FetchFromMissingTable(), Reported);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].SqlState, "S0002");
    EXPECT_EQ(errors[0].DataSource, database.Name());

    KESetMessageHandler([](KEErrorInfo*) { return 0; });
    EXPECT_EQ(InsertDuplicate(), KEResult::Failed);
    EXPECT_TRUE(TakeTriggers().empty());
}

TEST_P(Errors, AreShownInABoxWithoutAHandlerUnlessQuiet)
{
    std::vector<core::Message> shown;
    core::SetPresenter([&](const core::Message& message) {
        shown.push_back(message);
        // Nobody is kept from writing while the box is up.
        EXPECT_EQ(database.Execute("UPDATE Defaults SET ArchivePeriod = NULL"), 1);
        return core::Answer::Ok;
    });
    const core::ScopeExit removePresenter([] { core::SetPresenter({}); });
    KESetMessageHandler(nullptr);

    EXPECT_EQ(FetchFromMissingTable(), KEResult::NoTable);
    EXPECT_EQ(InsertDuplicate(), KEResult::Failed);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].caption, "Korvane Engine");
    EXPECT_THAT(shown[0].text, testing::StartsWith("admin::" + database.Name() + "::["));

    ASSERT_EQ(Logon("admin", "secret", LogonFlag::Quiet), KEResult::Ok);
    EXPECT_EQ(InsertDuplicate(), KEResult::Failed);
    EXPECT_EQ(shown.size(), 1U);
}

TEST_P(Errors, ASelectionCannotSmuggleAStatementIn)
{
    KSGroupList groups;
    EXPECT_EQ(KEFetchGroups(&groups, nullptr, " WHERE 1 = 0; DELETE FROM Users; COMMIT", KEFlag::Row),
              Reported);
    EXPECT_THAT(errors.at(0).Message, HasSubstr("one condition"));
    EXPECT_EQ(database.Count("Users"), 1);

    database.Execute("INSERT INTO Group_Security (GroupID) VALUES (?)", {"a;'b\" --?\\"});
    EXPECT_EQ(
        KEFetchGroups(&groups, nullptr, R"( WHERE GroupID IN ("a;'b"" --?\", ") OR (1=1"))", KEFlag::Row),
        KEResult::Ok);
    EXPECT_EQ(groups.GetCount(), 1U);
}

// A database file with a second name is what the engine refuses to use, saying why, and only SQLite has one.
using Refusals = EngineTest;
INSTANTIATE_TEST_SUITE_P(, Refusals, testing::Values(DatabaseKind::SQLite), DatabaseName);

TEST_P(Refusals, SayWhyAndTheHandlersAnswerNamesTheResultButCannotWaveThemOn)
{
    KELogoff();
    const TemporaryDirectory elsewhere;
    std::filesystem::create_hard_link(database.File(), elsewhere / "second.db");
    std::vector<core::Message> shown;
    core::SetPresenter([&](const core::Message& message) {
        shown.push_back(message);
        return core::Answer::Ok;
    });
    const core::ScopeExit removePresenter([] { core::SetPresenter({}); });

    const struct {
        const char* what;
        KEMessageHandler handler;
        KSLogonFlags flags;
        int expected;
        std::size_t heard; // By the handler, or in the engine's own box.
    } cases[] = {
        {"a handler that names a result",
         [](KEErrorInfo* error) { return errors.push_back(*error), Reported; }, 0, Reported, 1},
        {"a handler that waves it on", [](KEErrorInfo* error) { return errors.push_back(*error), 0; }, 0,
         KEResult::Failed, 1},
        {"no handler", nullptr, 0, KEResult::Failed, 1},
        {"quiet", nullptr, LogonFlag::Quiet, KEResult::Failed, 0},
    };
    for (const auto& c : cases) {
        errors.clear();
        shown.clear();
        KESetMessageHandler(c.handler);
        EXPECT_EQ(Logon(TestDatabase::Administrator, TestDatabase::Password, c.flags), c.expected) << c.what;
        std::vector<std::string> heard;
        for (const KEErrorInfo& error : errors) {
            EXPECT_EQ(error.SqlState, "HYK00") << c.what;
            heard.push_back(error.Message);
        }
        for (const core::Message& message : shown) {
            // Nothing goes on after a refusal, so the box cannot offer to.
            EXPECT_EQ(message.buttons, core::Buttons::Ok) << c.what;
            heard.push_back(message.text);
        }
        ASSERT_EQ(heard.size(), c.heard) << c.what;
        for (const std::string& text : heard)
            EXPECT_THAT(text,
                        testing::StartsWith("The database file " + database.File().string() + " has 2 names"))
                << c.what;
    }
}

using PostgreSqlWarnings = EngineTest;
INSTANTIATE_TEST_SUITE_P(, PostgreSqlWarnings, testing::Values(DatabaseKind::PostgreSQL), DatabaseName);

TEST_P(PostgreSqlWarnings, StopAWriteUnlessWavedOn)
{
    database.Execute("CREATE FUNCTION Warn() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE WARNING "
                     "'Careful'; RETURN NEW; END $$");
    database.Execute(
        "CREATE TRIGGER Warn BEFORE INSERT ON Group_Security FOR EACH ROW EXECUTE FUNCTION Warn()");
    KSGroup group;
    group.GroupID = "Support";

    EXPECT_EQ(KEInsertGroup(&group, KEFlag::Row), Reported);
    EXPECT_THAT(errors.at(0).Message, HasSubstr("Careful"));
    EXPECT_EQ(database.Count("Group_Security"), 0);

    KESetMessageHandler([](KEErrorInfo*) { return 0; });
    EXPECT_EQ(KEInsertGroup(&group, KEFlag::Row), KEResult::Ok);
    EXPECT_EQ(database.Count("Group_Security"), 1);
}

} // namespace
