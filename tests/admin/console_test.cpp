// The console's start, its list windows, the parameters and the report definitions.
#include "tests/admin/consoletest.h"

#include "desktop/framework/app/session.h"
#include "platform/core/archive.h"
#include "platform/core/files.h"
#include "tests/support/database/databasetest.h"
#include "tests/support/mailrecorder.h"
#include "tests/support/repeated.h"
#include "tests/support/reports/pdfprinter.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

class Console : public ConsoleTest {};

TEST_F(Console, OnlyTheAdministratorLogsOn)
{
    MakeUser("bob");
    Exit();
    ExpectLogon("bob");
    ExpectMessage("Must logon with Administrator userID");
    ExpectDialog("logonDialog", [](QDialog& dialog) { Click(dialog, "cancel"); });
    EXPECT_THROW(Start(std::make_unique<KAApp>()), std::runtime_error);
    EXPECT_FALSE(App().Session().IsLoggedOn());
}

TEST_F(Console, GroupsAndUsersComeBackWhereTheyWere)
{
    EXPECT_THAT(Captions(), ElementsAre("Groups - (0 items found)", "Users - (1 items found)"));
    EXPECT_EQ(Window("Groups").geometry().bottom() + 1, Window("Users").y());
    EXPECT_FALSE(IsChecked(Cmd::WindowReports));
    Trigger(Cmd::WindowGroups);
    for (const ui::Command* command : {&Cmd::Print, &Cmd::PrintPreview, &Cmd::Export})
        EXPECT_FALSE(IsEnabled(*command));

    Trigger(Cmd::Close);
    const QRect place(30, 40, 400, 200);
    Window("Users").setGeometry(place);
    Trigger(Cmd::WindowProjects);
    Trigger(Cmd::WindowReports);
    Trigger(Cmd::WindowUsers);
    EXPECT_TRUE(IsChecked(Cmd::WindowReports));
    EXPECT_EQ(Captions().size(), 3U);

    Restart();
    EXPECT_THAT(Captions(), ElementsAre(StartsWith("Users")));
    EXPECT_EQ(Window("Users").geometry(), place);
    Restart({.embedding = true, .files = {}});
    EXPECT_THAT(Captions(), IsEmpty());
}

TEST_F(Console, ALoggedOffConsoleShowsNothingOfTheDataSourceUntilTheNextLogon)
{
    MakeUser("bob");
    Trigger(Cmd::Close);
    const QString program = QGuiApplication::applicationDisplayName();
    const QString titled = program + " [" + ui::ToQt(database.Name()) + "]";
    const ui::Command* needingLogon[] = {&Cmd::NewUser,        &Cmd::NewGroup,       &Cmd::NewReport,
                                         &Cmd::Import,         &Cmd::Export,         &Cmd::Configure,
                                         &Cmd::DumpDatasource, &Cmd::LoadDatasource, &Cmd::WindowProjects,
                                         &Cmd::WindowGroups,   &Cmd::WindowUsers,    &Cmd::WindowReports};
    EXPECT_EQ(Frame().windowTitle(), titled);

    Trigger(Cmd::WindowUsers);
    Trigger(Cmd::Logoff);
    Screenshot(Frame(), "console-loggedoff");
    EXPECT_EQ(Frame().windowTitle(), program);
    EXPECT_THAT(Captions(), ElementsAre("Groups - (0 items found)", "Users - (0 items found)"));
    EXPECT_FALSE(IsEnabled(Cmd::OpenSelection));
    for (const ui::Command* command : needingLogon)
        EXPECT_FALSE(IsEnabled(*command)) << command->text.View();

    ExpectLogon();
    Trigger(Cmd::Logon);
    EXPECT_EQ(Frame().windowTitle(), titled);
    EXPECT_THAT(Captions(), ElementsAre("Groups - (0 items found)", "Users - (2 items found)"));
    for (const ui::Command* command : needingLogon)
        EXPECT_TRUE(IsEnabled(*command)) << command->text.View();
    EXPECT_EQ(TextOf(Open(Cmd::WindowUsers, "bob"), "userId"), "bob");
}

TEST_F(Console, UsersArePrintedExportedAndImported)
{
    StoreUser("bob");
    StoreUser("cy");
    Select(Cmd::WindowUsers, "bob");
    const auto confirm = [](QDialog& dialog) { Click(dialog, "ok"); };

    PdfPrinter printer;
    ExpectDialog("printOptions", confirm);
    ExpectMessage(PdfPrinter::Notice);
    Trigger(Cmd::Print);
    EXPECT_THAT(printer.TakeText(), AllOf(HasSubstr("bob"), Not(HasSubstr("cy"))));

    const auto file = Scratch() / "users.dat";
    ExpectDialog("exportOptions", confirm);
    ExpectDialog("translator", confirm);
    ExpectFileDialog(file);
    Trigger(Cmd::Export);
    EXPECT_THAT(*core::ReadFile(file), AllOf(HasSubstr("bob"), Not(HasSubstr("cy"))));
    EXPECT_TRUE(IsPrivate(file));

    database.Execute("DELETE FROM Users WHERE UserID = 'bob'");
    Restart();
    ExpectDialog("Import Dataset", [](QDialog& dialog) {
        EXPECT_THAT(ItemsOf(dialog, "dataset"), ElementsAre("Groups", "Users", "Korvane"));
        Choose(dialog, "dataset", "Users");
        Click(dialog, "ok");
    });
    ExpectDialog("translator", confirm);
    ExpectFileDialog(file);
    Trigger(Cmd::Import);
    EXPECT_EQ(database.Count("Users"), 2);
    ExpectMessage("User 'bob' has not been inserted", ui::Answer::Yes);
    Exit();
    EXPECT_EQ(database.Count("Users"), 3);
}

TEST_F(Console, AGroupIsPrintedSentAndKeepsItsRightsThroughAFile)
{
    StoreGroup("Writers");
    Click(Open(Cmd::WindowGroups, "Writers"), "projectsUpdate");
    Trigger(Cmd::Update);
    const auto confirm = [](QDialog& dialog) { Click(dialog, "ok"); };

    PdfPrinter printer;
    ExpectMessage(PdfPrinter::Notice);
    Trigger(Cmd::Print);
    EXPECT_THAT(printer.TakeText(), HasSubstr("Writers"));

    const MailRecorder composer;
    Trigger(Cmd::SendMail);
    EXPECT_THAT(composer.Take().body, HasSubstr("Writers"));

    const auto file = Scratch() / "groups.dat";
    ExpectDialog("translator", confirm);
    ExpectFileDialog(file);
    Trigger(Cmd::Export);

    database.Execute("DELETE FROM Group_Security");
    Restart();
    ExpectDialog("Import Dataset", confirm);
    ExpectDialog("translator", confirm);
    ExpectFileDialog(file);
    Trigger(Cmd::Import);
    ExpectMessage("Group 'Writers' has not been inserted", ui::Answer::Yes);
    Exit();
    EXPECT_THAT(
        database.Rows("SELECT GroupID, IncidentModify, ProjectModify, ProjectDelete FROM Group_Security"),
        ElementsAre("Writers|1|1|0"));
}

TEST_F(Console, ParametersAreAddedAndTheLastOneStays)
{
    ExpectDialog("Configuration", [&](QDialog& sheet) {
        EXPECT_THAT(ItemsOf(sheet, "pages"),
                    ElementsAre("Status", "Severity", "Priority", "Category", "Contact", "Related"));
        Screenshot(sheet, "configuration");
        Choose(sheet, "pages", "Related");
        ExpectDialog("New Related Type", [&](QDialog& dialog) {
            EXPECT_FALSE(Find(dialog, "ok").isEnabled());
            Type(dialog, "name", "duplicate");
            ExpectMessage("duplicate already exists");
            Click(dialog, "ok");
            Type(dialog, "name", "Blocks");
            Type(dialog, "description", "Holds it up");
            Screenshot(dialog, "parameter");
            Click(dialog, "ok");
        });
        Click(sheet, "new");
        EXPECT_EQ(TextOf(sheet, "description"), "Holds it up");

        SelectRows(sheet, "parameters", {0});
        while (Find(sheet, "delete").isEnabled() && !HasFailure()) {
            ExpectDialog("Related Replacement", [](QDialog& dialog) {
                EXPECT_THAT(ItemsOf(dialog, "replacement"),
                            Not(testing::Contains(TextOf(dialog, "removed"))));
                Click(dialog, "ok");
            });
            Click(sheet, "delete");
        }
        EXPECT_THAT(ItemsOf(sheet, "parameters"), ElementsAre("Blocks"));
        Click(sheet, "ok");
    });
    Trigger(Cmd::Configure);
    EXPECT_THAT(database.Rows("SELECT Name, Description FROM Related_Type WHERE Weight = 1"),
                ElementsAre("Blocks|Holds it up"));
    EXPECT_EQ(database.Count("Related_Type"), 1);
}

TEST_F(Console, AParameterTakesWhatItsColumnsHoldAndALongDescriptionKeepsTheSheetOnTheScreen)
{
    const std::string name = Repeated(Smile, 32);
    const std::string description = std::string(22'766, 'd') + Repeated(Smile, 10'000);
    ExpectDialog("Configuration", [&](QDialog& sheet) {
        ExpectDialog("New Status Type", [&](QDialog& dialog) {
            Type(dialog, "name", name + std::string(Smile));
            EXPECT_EQ(TextOf(dialog, "name"), name);
            EXPECT_EQ(LimitNote(dialog), "Parameter Name holds at most 32 characters");
            Screenshot(dialog, "parameterfull");
            Type(dialog, "description", description + std::string(Smile));
            EXPECT_EQ(TextOf(dialog, "description"), description);
            EXPECT_EQ(LimitNote(dialog), "Parameter Description holds at most 32766 characters");
            Click(dialog, "ok");
        });
        Click(sheet, "new");
        EXPECT_EQ(TextOf(sheet, "description"), description);
        Settle();
        Screenshot(sheet, "configurationlong");
        const QRect screen = sheet.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(sheet.frameGeometry())) << sheet.width() << "x" << sheet.height();
        Click(sheet, "ok");
    });
    Trigger(Cmd::Configure);
    EXPECT_EQ(database.Value("SELECT Description FROM Status_Type WHERE Name = ?", {name}), description);
}

TEST_F(Console, AnEditedReportDefinitionIsAlwaysWritten)
{
    const int shipped = database.Count("Report");
    const auto own = [this] {
        return database.Rows("SELECT Name, FileName, Description FROM Report WHERE Type = 0 ORDER BY Name");
    };
    Trigger(Cmd::WindowReports);
    Trigger(Cmd::NewReport);
    Type(ActiveWindow(), "name", "Backlog");
    Type(ActiveWindow(), "file", "backlog.report");
    EXPECT_FALSE(IsEnabled(Cmd::SendMail));
    Press("Ctrl+S");
    Type(ActiveWindow(), "description", "What is left");
    Screenshot(Frame(), "report");
    Press("Ctrl+S");
    EXPECT_THAT(own(), ElementsAre("Backlog|backlog.report|What is left"));

    Restart();
    Select(Cmd::WindowReports, "Backlog");
    EXPECT_FALSE(IsEnabled(Cmd::SendMail));
    Trigger(Cmd::OpenSelection);
    for (const char* name : {"Remains", "Rest"}) {
        Type(ActiveWindow(), "name", name);
        Press("Ctrl+S");
    }
    EXPECT_THAT(own(), ElementsAre("Rest|backlog.report|What is left"));

    // Taking another's name must not overwrite that one.
    const auto before = database.Contents();
    Type(ActiveWindow(), "name", database.Value("SELECT Name FROM Report WHERE Type <> 0"));
    ExpectMessage("UNIQUE");
    Press("Ctrl+S");
    EXPECT_EQ(database.Contents(), before);
    ExpectMessage("Deleting Report", ui::Answer::Yes);
    Trigger(Cmd::Delete);
    EXPECT_THAT(own(), IsEmpty());
    EXPECT_EQ(database.Count("Report"), shipped);
}

TEST_F(Console, AReportFileCarriesTheDefinition)
{
    const auto file = Scratch() / "backlog.krr";
    Trigger(Cmd::NewReport);
    Type(ActiveWindow(), "name", "Backlog");
    Type(ActiveWindow(), "file", "backlog.report");
    ExpectFileDialog(file);
    Trigger(Cmd::SaveAs);
    Type(ActiveWindow(), "name", "Another");
    Press("Ctrl+S");

    Restart({.files = {file}});
    EXPECT_EQ(TextOf(ActiveWindow(), "name"), "Backlog");
    Trigger(Cmd::Insert);
    EXPECT_EQ(database.Count("Report WHERE FileName = 'backlog.report'"), 2);

    core::Archive withoutFields;
    KSReport().KSRecord::Serialize(withoutFields);
    ASSERT_TRUE(core::WriteFile(Scratch() / "old.krr", withoutFields.Bytes()));
    ExpectFileDialog(Scratch() / "old.krr");
    Trigger(Cmd::Open);
    EXPECT_EQ(ActiveWindow().windowTitle(), "<Unknown>*");
}

TEST_F(Console, RefreshingAChangedReportDefinitionAsksFirst)
{
    Trigger(Cmd::NewReport);
    Type(ActiveWindow(), "name", "Backlog");
    Type(ActiveWindow(), "file", "backlog.report");
    Press("Ctrl+S");
    const struct {
        ui::Answer answer;
        const char *shown, *title, *stored;
    } cases[] = {{ui::Answer::Cancel, "Rest", "Rest*", "Backlog"},
                 {ui::Answer::No, "Backlog", "Backlog", "Backlog"},
                 {ui::Answer::Yes, "Rest", "Rest", "Rest"}};
    for (const auto& c : cases) {
        Type(ActiveWindow(), "name", "Rest");
        ExpectMessage("Refreshing Report 'Rest' will cause you to lose your changes", c.answer);
        Trigger(Cmd::Refresh);
        EXPECT_EQ(TextOf(ActiveWindow(), "name"), c.shown) << c.stored;
        EXPECT_EQ(ActiveWindow().windowTitle(), c.title) << c.stored;
        EXPECT_THAT(database.Rows("SELECT Name FROM Report WHERE Type = 0"), ElementsAre(c.stored));
    }
}

class Replacing : public ConsoleTest, public testing::WithParamInterface<DatabaseKind> {
protected:
    Replacing() : ConsoleTest(GetParam())
    {
        StoreUser("bob");
        StoreUser("cy");
        KSProject& project = StoreProject("/Editor");
        StoreIncident("One", project);
        StoreIncident("Two", project);
        StoreAccount("ACME", "Acme");
        database.Execute("UPDATE Incident SET Status = 'Open', Description = 'Kept'");
        database.Execute("UPDATE Incident SET Status = 'Deferred', AssignID = 'bob', RequestID = 'bob' "
                         "WHERE Subject = 'One'");
        database.Execute("UPDATE Project SET Lead = 'bob'");
        database.Execute("UPDATE Account SET UserID = 'bob'");
        Restart();
    }

    /// Every row but for what any change moves: stamps, an incident's last date, triggers and counters.
    std::vector<std::string> Rows()
    {
        const QRegularExpression moving(R"(([\d-]{10} [\d:]{8}\|*)?\|\d{16})");
        std::vector<std::string> rows;
        for (const std::string& row : database.Contents()) {
            if (!row.starts_with("notify_trigger:") && !row.starts_with("defaults:"))
                rows.push_back(ui::FromQt(ui::ToQt(row).remove(moving)));
        }
        return rows;
    }

    /// The rows as they should be once `from` has given way to `to`.
    std::vector<std::string> RowsAfter(const std::string& table, const QString& from, const QString& to)
    {
        std::vector<std::string> rows;
        for (const std::string& row : Rows()) {
            if (!row.starts_with(table) || !ui::ToQt(row).contains(from))
                rows.push_back(ui::FromQt(ui::ToQt(row).replace(from, to)));
        }
        return rows;
    }
};

INSTANTIATE_TEST_SUITE_P(, Replacing, BothDatabases(), DatabaseName);

TEST_P(Replacing, AStatusMovesEveryUseAndNothingElse)
{
    const auto expected = RowsAfter("status_type:", "Deferred", "Closed");
    ExpectDialog("Configuration", [&](QDialog& sheet) {
        SelectRows(sheet, "parameters", {RowOf(sheet, "parameters", "Deferred")});
        ExpectDialog("Status Replacement", [](QDialog& dialog) {
            Choose(dialog, "replacement", "Closed");
            Screenshot(dialog, "replaceparameter");
            Click(dialog, "ok");
        });
        Click(sheet, "delete");
        Click(sheet, "ok");
    });
    Trigger(Cmd::Configure);
    EXPECT_THAT(Rows(), testing::UnorderedElementsAreArray(expected));
}

TEST_P(Replacing, AUserMovesEveryUseAndNothingElse)
{
    const auto expected = RowsAfter("users:", "bob", "cy");
    Select(Cmd::WindowUsers, "bob");
    ExpectMessage("Deleting User 'bob'", ui::Answer::Yes);
    ExpectDialog("replaceUserDialog", [](QDialog& dialog) {
        Choose(dialog, "replacement", "cy");
        Click(dialog, "ok");
    });
    Trigger(Cmd::Delete);
    EXPECT_THAT(Rows(), testing::UnorderedElementsAreArray(expected));
    EXPECT_THAT(ItemsOf(List(Cmd::WindowUsers), "list"), ElementsAre("admin", "cy"));
}

} // namespace
