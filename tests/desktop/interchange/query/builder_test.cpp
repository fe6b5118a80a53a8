#include "tests/desktop/interchange/query/querytest.h"

#include "desktop/framework/app/session.h"
#include "platform/core/files.h"
#include "tests/support/database/databasetest.h"
#include "tests/support/framework/refusedchoices.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>

using namespace testing;

namespace {

using Builder = QueryTest;

struct BuiltQueries : QueryTest, WithParamInterface<DatabaseKind> {
    BuiltQueries() : QueryTest(GetParam()) {}
};

bool CanUse(const QDialog& dialog, const char* name)
{
    return Find(dialog, name).isEnabled();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(, BuiltQueries, BothDatabases(), DatabaseName);

TEST_P(BuiltQueries, AreSavedAndFindTheSameRowsAfterARestart)
{
    database.Execute(
        "INSERT INTO Incident (IncidentID, Status, AssignID, StartDate) VALUES "
        "(10, 'Open', 'admin', '2024-12-19 23:59:59'), (11, 'Open', 'admin', '2024-12-20 00:00:00'), "
        "(12, 'in progress', 'admin', '2025-01-05 08:00:00'), (13, 'Open', 'admin', '2025-12-25 08:00:00'), "
        "(14, 'Closed', 'admin', '2025-01-02 08:00:00'), (15, 'Open', 'ann', '2025-01-02 08:00:00')");
    Build([&](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "title"), "Query1");
        Type(dialog, "title", "Mine at new year");
        AddCondition(dialog, "Status", "IN");
        Pick(dialog, {"In Progress", "Open"});
        AddCondition(dialog, "AssignID", "=");
        Pick(dialog, {"$USERID"});
        AddCondition(dialog, "StartDate", "BETWEEN");
        Type(dialog, "value", "#12/20/2024#,#1/10/2025#");
        ExpectFileDialog(std::filesystem::path(App().Settings().QueryDirectory) / "mine.kmf");
        Click(dialog, "save");
        Screenshot(dialog, "querybuilder");
        Click(dialog, "ok");
    });
    EXPECT_THAT(Found(), ElementsAre(11, 12));
    EXPECT_EQ(Saved("Mine at new year")->Where,
              "WHERE Incident.Status IN (\"In Progress\",\"Open\")  AND  Incident.AssignID = $USERID  AND  "
              "Incident.StartDate BETWEEN #12/20/2024# AND #1/10/2025# ");
    Screenshot(Frame(), "querywindow");
    ActiveWindow().close();

    Restart();
    Choose(Window("Korvane Browser"), "queries", "Mine at new year");
    Click(Window("Korvane Browser"), "executeQuery");
    EXPECT_EQ(ActiveWindow().windowTitle(), "Mine at new year - (2 items found)");
    EXPECT_THAT(Found(), ElementsAre(11, 12));
}

TEST_F(Builder, SavesAsAQueryFileANameWithAnotherExtension)
{
    const std::filesystem::path folder = App().Settings().QueryDirectory;
    Build([&](QDialog& dialog) {
        Type(dialog, "title", "Dotted");
        ExpectDialog("Save Query", [&](QDialog& files) {
            EXPECT_EQ(dynamic_cast<QFileDialog&>(files).directory().absolutePath(),
                      ui::ToQt(folder.native()));
            Screenshot(files, "savequery");
            Find<QLineEdit>(files, "fileNameEdit").setText("Korvane.db");
            files.accept();
        });
        Click(dialog, "save");
        Click(dialog, "ok");
    });
    EXPECT_TRUE(std::filesystem::exists(folder / "Korvane.db.kmf"));
    ActiveWindow().close();

    Restart();
    EXPECT_THAT(ItemsOf(Window("Korvane Browser"), "queries"), Contains("Dotted"));
}

TEST_P(BuiltQueries, EveryOperatorFindsItsRows)
{
    // 1 "Crash on save" started on 12/30/2024, 2 "Slow start" on 1/1/2025, 3 "Typo in help" on 2/1/2025.
    const struct {
        const char* column;
        const char* operand;
        const char* value;
        std::vector<int> found;
    } cases[] = {
        {"StartDate", ">=", "#1/1/2025#", {2, 3}},
        {"StartDate", "<=", "#1/1/2025#", {1, 2}},
        {"Status", "<>", "\"open\"", {1, 3}},
        {"Status", "=", "\"OPEN\"", {2}},
        {"Subject", ">", "\"slow start\"", {3}},
        {"IncidentID", "<", "2", {1}},
        {"IncidentID", "IN", "1, 3", {1, 3}},
        {"IncidentID", "BETWEEN", "2 AND 10", {2, 3}},
        {"Subject", "LIKE", "\"%S_VE\"", {1}},
        {"Status", "NOT IN", "\"open\",\"Closed\"", {1}},
        {"StartDate", "NOT BETWEEN", "#12/31/2024#,#1/31/2025#", {1, 3}},
        {"Subject", "NOT LIKE", "\"s%\"", {1, 3}},
    };
    for (const auto& c : cases) {
        Build([&](QDialog& dialog) {
            AddCondition(dialog, c.column, c.operand);
            Type(dialog, "value", c.value);
            Click(dialog, "ok");
        });
        EXPECT_EQ(Found(), c.found) << c.operand;
    }
}

TEST_P(BuiltQueries, PickedValuesMayHoldQuotesAndComeBackSelected)
{
    const std::string project = "/19\" rack, 'new' (or not\\";
    database.Connection().Execute("INSERT INTO Project (Name) VALUES (?)", {project});
    database.Connection().Execute("UPDATE Incident SET ProjectName = ? WHERE IncidentID = 3", {project});
    database.Connection().Commit();
    FetchAll(KSEntity::Project);
    Build([&](QDialog& dialog) {
        AddCondition(dialog, "ProjectName", "IN");
        Pick(dialog, {project, "/Server"});
        const std::string picked = TextOf(dialog, "value");
        Type(dialog, "value", picked + " ");
        ExpectDialog("Possible Values", [](QDialog& picker) { Click(picker, "ok"); });
        Click(dialog, "pickValues");
        EXPECT_EQ(TextOf(dialog, "value"), picked);

        AddCondition(dialog, "RequestID", "IN");
        Pick(dialog, {"$USERID", "o'neil"});
        Click(dialog, "or");
        Click(dialog, "ok");
    });
    EXPECT_THAT(Found(), ElementsAre(1, 2, 3));
}

TEST_P(BuiltQueries, EveryResultTypeHonoursItsCondition)
{
    for (const auto& [type, condition] : {std::pair{"Accounts", "Code = \"zed\""},
                                          {"Contacts", "LastName LIKE \"T%\""},
                                          {"Projects", "Lead = \"ann\""},
                                          {"Users", "UserID = $USERID"}}) {
        RunTyped(type, std::string("One of the ") + type, condition);
        EXPECT_THAT(ItemsOf(ActiveWindow(), "records"), SizeIs(1)) << type;
    }
}

TEST_F(Builder, NothingIsRunSavedOrRewrittenWhilePartOfTheTextIsUnreadable)
{
    const std::string typed = "Status = \"Open\" AND Subject like \"x%\"";
    Build([&](QDialog& dialog) {
        AddCondition(dialog, "Priority", "=");
        Type(dialog, "whereClause", typed);
        for (const char* button : {"ok", "save"}) {
            ExpectMessage("could not be read:\n\nSubject like \"x%\"");
            Click(dialog, button);
        }
        Screenshot(dialog, "querybuilderfault");
        EXPECT_FALSE(CanUse(dialog, "add") || CanUse(dialog, "remove") || CanUse(dialog, "value"));
        EXPECT_EQ(TextOf(dialog, "whereClause"), typed);

        Type(dialog, "whereClause", "where Account.Status = \"Open\"");
        AddCondition(dialog, "Subject", "=");
        Type(dialog, "value", "Slow start");
        ExpectMessage("could not be read:\n\nstart");
        Click(dialog, "ok");
        Type(dialog, "value", "\"Slow start\"");
        Click(dialog, "ok");
    });
    EXPECT_THAT(Found(), ElementsAre(2));
}

TEST_F(Builder, TheControlsFollowTheCurrentCondition)
{
    // Printing builds queries for groups, which this dialog would turn into queries for incidents.
    App().Settings().Templates.Add(std::make_shared<KSQuery>("Testers", KSQueryKind::Groups));
    Build([&](QDialog& dialog) {
        EXPECT_THAT(ItemsOf(dialog, "resultType"),
                    ElementsAre("Accounts", "Contacts", "Incidents", "Projects", "Users"));
        EXPECT_THAT(ItemsOf(dialog, "title"), Not(Contains("Testers")));
        Type(dialog, "whereClause", "subject = \"é\" OR (IncidentID = 1 AND Colour = 2)");
        SelectRows(dialog, "selectedColumns", {1});
        EXPECT_EQ(Find<QPlainTextEdit>(dialog, "whereClause").textCursor().selectedText(),
                  "Incident.IncidentID = 1");
        EXPECT_FALSE(CanUse(dialog, "and") || CanUse(dialog, "pickValues"));
        Type(dialog, "value", "1,2");
        Choose(dialog, "operand", "IN");
        EXPECT_EQ(TextOf(dialog, "value"), "(1,2)");
        Choose(dialog, "operand", "=");
        EXPECT_EQ(TextOf(dialog, "value"), "1,2");

        Click(dialog, "remove");
        SelectRows(dialog, "selectedColumns", {0});
        Click(dialog, "remove");
        DoubleClickRow(dialog, "availableColumns", RowOf(dialog, "availableColumns", "Status"));
        EXPECT_EQ(TextOf(dialog, "whereClause"), "(Incident.Colour = 2 ) AND  Incident.Status = \" \" ");
        EXPECT_EQ(Find<QLineEdit>(dialog, "value").selectedText(), " ");

        Choose(dialog, "resultType", "Contacts");
        EXPECT_EQ(TextOf(dialog, "whereClause"), "");
        EXPECT_THAT(ItemsOf(dialog, "selectedColumns"), IsEmpty());
        Click(dialog, "cancel");
    });
    EXPECT_FALSE(Saved("Query1"));
}

TEST_F(Builder, ASavedQueryIsChangedInPlaceByRunAlone)
{
    RunTyped("Incidents", "Low", "IncidentID < 3");
    const std::size_t queries = App().Settings().Templates.GetCount();
    const std::size_t windows = Captions().size();
    for (const char* button : {"cancel", "ok"}) {
        Build([&](QDialog& dialog) {
            Choose(dialog, "title", "Low");
            EXPECT_EQ(TextOf(dialog, "whereClause"), "Incident.IncidentID < 3 ");
            Type(dialog, "whereClause", "IncidentID < 2");
            Type(dialog, "title", "All Incidents");
            ExpectMessage("already a query");
            Click(dialog, "ok");
            Type(dialog, "title", "Lower");
            ExpectFileDialog({});
            Click(dialog, "save");
            Click(dialog, button);
        });
    }
    EXPECT_EQ(ActiveWindow().windowTitle(), "Lower - (1 items found)");
    EXPECT_EQ(App().Settings().Templates.GetCount(), queries);
    EXPECT_EQ(Captions().size(), windows);
}

TEST_F(Builder, OpensAFileUnderAFreeTitleAndReportsFilesThatFail)
{
    const auto good = Scratch().Path() / "good.kmf";
    const auto bad = Scratch().Path() / "bad.kmf";
    const auto groups = Scratch().Path() / "groups.kmf";
    KSQuery query("all accounts", KSQueryKind::Accounts);
    query.Where = "WHERE Account.Rate BETWEEN (80,81) ";
    ASSERT_TRUE(query.Save(good) && core::WriteFile(bad, "\x20WHERE") &&
                KSQuery("Testers", KSQueryKind::Groups).Save(groups));
    Build([&](QDialog& dialog) {
        ExpectFileDialog(groups);
        ExpectMessage("Query returns incorrect result set");
        Click(dialog, "open");
        ExpectFileDialog("/proc/query.kmf");
        ExpectMessage("could not be saved");
        Click(dialog, "save");
        ExpectFileDialog(bad);
        ExpectMessage("could not be read as a query");
        Click(dialog, "open");
        ExpectFileDialog(good);
        Click(dialog, "open");
        Click(dialog, "ok");
    });
    EXPECT_EQ(ActiveWindow().windowTitle(), "all accounts 1 - (1 items found)");
    EXPECT_EQ(Saved("all accounts 1")->FileName, good);
}

TEST_F(Builder, NoQueryIsReadFromOrSavedOverAFileOfTheDatabase)
{
    const std::filesystem::path folder = App().Settings().QueryDirectory;
    const RefusedPaths refused(database.File(), {.links = folder, .extension = ".kmf"});
    Build([&](QDialog& dialog) {
        Choose(dialog, "resultType", "Incidents");
        Type(dialog, "title", "Mine");
        for (const auto& [button, choice] :
             {std::pair("open", FileChoice::ToOpen), std::pair("save", FileChoice::ToSaveWithItsExtension)}) {
            for (const RefusedPath& path : Choosable(refused, choice)) {
                ExpectRefusedChoice(*this, path, choice);
                Click(dialog, button);
                VerifyExpectations();
            }
        }
        Click(dialog, "cancel");
    });

    // Each is named with the reason, in the one box that lists what was skipped.
    std::string skipped;
    AnswerTheRest([&](QDialog& box) {
        skipped += ui::FromQt(static_cast<QMessageBox&>(box).text());
        box.reject();
        return true;
    });
    App().Settings().ScanTemplates(App().Session().Datasource());
    for (const RefusedPath& path : refused.All()) {
        if (path.folder == folder) {
            EXPECT_THAT(skipped, HasSubstr(path.Path().native() + path.Reason())) << path.what;
        }
    }
    EXPECT_EQ(App().Settings().Templates.Find("Mine"), nullptr);
    EXPECT_EQ(refused.Changes(), "");
}
