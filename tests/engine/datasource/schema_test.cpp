#include "tests/support/database/databasetest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using Schema = DatabaseTest;
INSTANTIATE_TEST_SUITE_P(, Schema, BothDatabases(), DatabaseName);

TEST_P(Schema, TextsCompareIgnoringCase)
{
    database.Execute("INSERT INTO Project (Name, Description) VALUES (?, ?)", {"/Tools", "Größe 日本語"});

    EXPECT_THROW(database.Execute("INSERT INTO Project (Name) VALUES ('/TOOLS')"), odbc::Error);
    EXPECT_EQ(database.Value("SELECT Name, Description FROM Project WHERE Name = ?", {"/tOOLS"}),
              "/Tools|Größe 日本語");
    for (const char* condition : {"Name = '/tools'", "Name IN ('/x', '/tools')", "Name LIKE '/to%'",
                                  "Name BETWEEN '/s' AND '/u'", "Description LIKE ('gr%')"})
        EXPECT_EQ(database.Count(std::string("Project WHERE ") + condition), 1) << condition;
}

TEST_P(Schema, WidthsCountCharactersAndRefuseMore)
{
    const std::string insert = "INSERT INTO Contact (ContactID, State) VALUES (?, ?)";
    database.Execute(insert, {1, "ÄÖÜäö"});
    EXPECT_THROW(database.Execute(insert, {2, "ABCDEF"}), odbc::Error);
    EXPECT_THAT(database.Rows("SELECT State, length(State) FROM Contact"), ElementsAre("ÄÖÜäö|5"));
}

TEST_P(Schema, DatesCompareAcrossYears)
{
    const std::string insert = "INSERT INTO Incident (IncidentID, StartDate) VALUES (?, ?)";
    database.Execute(insert, {1, "2023-12-31 23:59:59"});
    database.Execute(insert, {2, "2024-01-01 00:00:00"});
    EXPECT_THAT(database.Rows("SELECT StartDate FROM Incident WHERE StartDate > '2023-12-31 23:59:59'"),
                ElementsAre("2024-01-01 00:00:00"));
}

TEST_P(Schema, DataOutlastsAnOutage)
{
    database.AddUser("O'Brien", "it's");
    const odbc::Credentials user{database.Name(), "O'Brien", "it's"};

    database.TakeOffline();
    EXPECT_THROW(odbc::Connection{user}, odbc::Error);
    database.BringOnline();

    EXPECT_EQ(odbc::Connection(user).Execute("DELETE FROM Users WHERE UserID = 'o''brien'"), 1);
}

TEST(Schemas, HaveTheSameColumns)
{
    TestDatabase sqlite(DatabaseKind::SQLite);
    TestDatabase postgres(DatabaseKind::PostgreSQL);
    const auto columns =
        sqlite.Rows("SELECT lower(t.name), lower(c.name) FROM sqlite_schema t, pragma_table_info(t.name) c "
                    "WHERE t.type = 'table' ORDER BY 1, c.cid");
    EXPECT_GT(columns.size(), 200U);
    EXPECT_EQ(columns, postgres.Rows("SELECT table_name, lower(column_name) FROM information_schema.columns "
                                     "WHERE table_schema = 'public' ORDER BY 1, ordinal_position"));
}

} // namespace
