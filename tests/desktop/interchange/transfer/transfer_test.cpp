// Import and export from the command to the database.
#include "tests/desktop/interchange/transfer/transfertest.h"

#include "desktop/framework/lists/entitylists.h"
#include "desktop/framework/lists/nodewindows.h"
#include "desktop/framework/settings/settings.h"
#include "desktop/interchange/transfer/listexport.h"
#include "platform/core/fileguard.h"
#include "tests/support/fulldisk.h"

#include <QProcess>
#include <QRadioButton>

namespace {

using testing::ElementsAre;

KSListWindow& ActiveList()
{
    return dynamic_cast<KSListWindow&>(ActiveWindow());
}

class RoundTrip : public TransferTest, public testing::WithParamInterface<DatabaseKind> {
protected:
    RoundTrip() : TransferTest(GetParam()) {}

    void Expect(KSEntity entity, const char* dataset, const std::string& table, const std::string& columns,
                const std::string& where = "1 = 1")
    {
        const std::string query = "SELECT " + columns + " FROM " + table + " WHERE " + where + " ORDER BY 1";
        const std::vector<std::string> before = database.Rows(query);
        ASSERT_FALSE(before.empty());
        ForgetRecords();
        FetchAll(entity);
        file = Scratch() / (table + ".dat");
        Run(Cmd::Export, dataset);

        database.Execute("DELETE FROM " + table + " WHERE " + where);
        database.Execute("DELETE FROM Incident_History");
        database.Execute("UPDATE Defaults SET NextIncidentID = 0, NextContactID = 0");
        if (entity == KSEntity::Project)
            database.Execute("DELETE FROM Project_Versions");
        ForgetRecords();
        if (entity == KSEntity::User)
            ExpectMessage("User 'admin' already exists", ui::Answer::Cancel);
        Run(Cmd::Import, dataset);
        EXPECT_EQ(database.Count(table + " WHERE " + where), 0);
        ASSERT_TRUE(StoreAll(entity));
        EXPECT_EQ(database.Rows(query), before) << dataset;
    }
};

TEST_P(RoundTrip, EachEntityComesBackEqual)
{
    StoreUser("ann");
    StoreGroup("Testers");
    StoreAccount("ACME", "Acme, \"the\" works");
    StoreContact("Gone", "Soon");
    StoreContact("Zoë", "O'Neil");
    StoreProject("/Tools");
    KSProject& editor = StoreProject("/Tools/Editor");
    for (const char* subject : {"Gone", "NULL", "Crashes, twice"})
        StoreIncident(subject, editor);
    for (const char* change : {
             "UPDATE Group_Security SET AccountDelete = 1, ProjectFetch = 1",
             "UPDATE Account SET Rate = 1234.56789, Description = 'One\nand two'",
             "DELETE FROM Contact WHERE FirstName = 'Gone'",
             "UPDATE Contact SET Address = 'a', City = 'b', State = 'c', Zip = 'd', Region = 'e', Country = "
             "'f', "
             "Company = 'g', Department = 'h', Title = 'i', PrimaryPhone = 'j', SecondaryPhone = 'k', Pager "
             "= 'l', "
             "FaxNumber = 'm', Email = 'n', Description = 'o'",
             "UPDATE Project SET Lead = 'ann', Description = 'Edits', AccountCode = 'ACME'",
             "DELETE FROM Incident WHERE Subject = 'Gone'",
             "UPDATE Incident SET Status = 'a', Category = 'b', Priority = 'c', Severity = 'd', IncidentName "
             "= 'e', "
             "Description = 'f', Resolution = 'g', WorkAround = 'h', RequestID = 'i', AssignID = 'j', "
             "ChangeID = 'ann', StartDate = '1999-12-31 23:59:58', AssignDate = '2000-01-02 03:04:05', "
             "ChangeDate = '2020-07-08 09:10:11'",
         })
        database.Execute(change);

    Expect(KSEntity::User, "Users", "Users", "UserID, Password", "UserID = 'ann'");
    Expect(
        KSEntity::Group, "Groups", "Group_Security",
        "GroupID, AccountInsert, AccountDelete, ContactModify, IncidentFetch, ProjectModify, ProjectFetch");
    Expect(KSEntity::Account, "Accounts", "Account", "Code, Name, UserID, Description, Rate");
    Expect(KSEntity::Project, "Projects", "Project", "Name, Lead, Description, AccountCode");
    Expect(KSEntity::Contact, "Contacts", "Contact",
           "ContactID, FirstName, LastName, Address, City, State, Zip, Region, Country, Company, Department, "
           "Title, PrimaryPhone, SecondaryPhone, Pager, FaxNumber, Email, Description, ContactType");
    Expect(
        KSEntity::Incident, "Incidents", "Incident",
        "IncidentID, ProjectName, VersionName, Status, Category, Priority, Severity, IncidentName, Subject, "
        "Description, Resolution, WorkAround, RequestID, AssignID, ChangeID, StartDate, AssignDate, "
        "ChangeDate");

    KSProject& project = *app.Cache().Projects.FindByName("/Tools/Editor");
    EXPECT_EQ(project.GetIncidents().GetCount(), 2U);
    ASSERT_TRUE(app.FetchParts(project, KSProject::Part::Versions));
    EXPECT_EQ(StoreIncident("Next", project).IncidentID, 4);
}

INSTANTIATE_TEST_SUITE_P(Databases, RoundTrip,
                         testing::Values(DatabaseKind::SQLite, DatabaseKind::PostgreSQL),
                         [](const auto& info) { return NameOf(info.param); });

TEST_F(TransferTest, ImportsAnotherProgramsFileWithAColumnIgnored)
{
    QProcess sqlite;
    sqlite.start("sqlite3", {"-csv", ":memory:",
                             "VALUES ('Acme, Inc.', 'unwanted', 99.125, 'ACME'), ('Bolt', NULL, 7, 'BOLT')"});
    ASSERT_TRUE(sqlite.waitForFinished(-1));
    Import("Accounts", sqlite.readAllStandardOutput().toStdString(), [](QDialog& sheet) {
        Screenshot(sheet, "parameters");
        Map(sheet, {"Name", "<Ignore>", "Rate", "Code"});
        Screenshot(sheet, "datamap");
    });
    EXPECT_EQ(ActiveWindow().windowTitle(), "Accounts - (2 items found)");
    SelectRows(ActiveWindow(), "records", {0});
    Screenshot(*frame, "importwindow");
    EXPECT_FALSE(IsEnabled(Cmd::Print));

    // The records belong to the cache, not to the window.
    ActiveWindow().close();
    Settle();
    ASSERT_TRUE(StoreAll(KSEntity::Account));
    EXPECT_THAT(database.Rows("SELECT Code, Name, Rate, Description FROM Account ORDER BY Code"),
                ElementsAre("ACME|Acme, Inc.|99.125|", "BOLT|Bolt|7.0|"));
}

TEST_F(TransferTest, AsksAboutRecordsThatExist)
{
    for (const char* code : {"A", "B", "C"})
        StoreAccount(code, "Old");
    database.Execute("UPDATE Account SET Description = 'Kept'");
    ForgetRecords();

    ExpectMessage("Account 'A' already exists", ui::Answer::Yes);
    ExpectMessage("Account 'B' already exists", ui::Answer::No);
    ExpectMessage("Account 'C' already exists", ui::Answer::Cancel);
    Import("Accounts", "A,New\nB,New\nC,New\nD,New\n", Mapping({"Code", "Name"}));
    EXPECT_EQ(ActiveList().List().GetCount(), 3);
    ASSERT_TRUE(StoreAll(KSEntity::Account));
    EXPECT_THAT(database.Rows("SELECT Code, Name, Description FROM Account ORDER BY Code"),
                ElementsAre("A|New|Kept", "B|Old|Kept", "C|Old|Kept", "D|New|"));
}

TEST_F(TransferTest, AContactWhoseNumberIsTakenOrMissingGetsANewOne)
{
    StoreContact("Old", "One");
    StoreContact("Old", "Two");
    ExpectMessage("already exists", ui::Answer::NoAll);
    Import("Contacts", "1,New,A,x\n2,New,B,x\n,New,C,x\n,New,D,x\n20,New,E,x\n2147483647,New,F,x\n",
           Mapping({"ContactID", "FirstName", "LastName", "ContactType"}));
    database.Execute("INSERT INTO Contact (ContactID, LastName) VALUES (20, 'Meanwhile')");
    ASSERT_TRUE(StoreAll(KSEntity::Contact));
    EXPECT_THAT(database.Rows("SELECT ContactID, LastName FROM Contact ORDER BY 1"),
                ElementsAre("1|One", "2|Two", "3|A", "4|B", "5|C", "6|D", "7|E", "8|F", "20|Meanwhile"));
}

TEST_F(TransferTest, ReportsWhatWasSkippedAndWhatFailed)
{
    StoreProject("/Tools");
    const auto withRule = [](const char* rule) {
        return [rule](QDialog& sheet) {
            Map(sheet, {"Subject", "Status"});
            Choose(sheet, "pages", "Recovery");
            Click(sheet, rule);
        };
    };
    constexpr std::string_view lines = "one,Open\ntwo,Parked\nshort\nfour,Open\n";
    ExpectMessage("delimiter: 1\nLines skipped for unknown parameters: 1\nThe skipped lines are in");
    Import("Incidents", lines, withRule("reject"));
    EXPECT_EQ(ActiveList().List().GetCount(), 2);
    EXPECT_EQ(core::ReadFile(Scratch() / "Reject.txt"), "two,Parked\n\nshort\n\n");

    ExpectMessage("stopped at line 2");
    Import("Incidents", lines, withRule("fail"));
    EXPECT_EQ(ActiveList().List().GetCount(), 1);

    std::filesystem::remove(Scratch() / "Reject.txt");
    std::filesystem::create_directory(Scratch() / "Reject.txt");
    ExpectMessage("Reject.txt could not be written");
    Import("Incidents", lines, withRule("reject"));

    StoreAccount("A", "5\" disk");
    file = Scratch() / "accounts.dat";
    ExpectMessage("will not read back as it was written: 1");
    Run(Cmd::Export, "Accounts");

    file = "/proc/records.dat";
    ExpectMessage("could not be written");
    Run(Cmd::Export, "Accounts");
    file = "/proc/self/mem";
    ExpectMessage("could not be read");
    Run(Cmd::Import, "Accounts");
}

TEST_F(TransferTest, NoFileOfTheDatabaseNorAnythingButAFileIsImportedOrExportedTo)
{
    StoreAccount("A", "Kept");
    const RefusedPaths refused(database.File(), {.links = Scratch() / "refused", .extension = ".dat"});
    for (const auto& [command, choice] :
         {std::pair(&Cmd::Import, FileChoice::ToOpen), std::pair(&Cmd::Export, FileChoice::ToSave)}) {
        for (const RefusedPath& path : Choosable(refused, choice)) {
            Run(*command, "Accounts", {}, [&] { ExpectRefusedChoice(*this, path, choice); });
            EXPECT_EQ(app.Cache().Accounts.GetCount(), 1U) << path.what;
        }
    }
    EXPECT_EQ(refused.Changes(), "");
}

TEST_F(TransferTest, ATemplateNamesNoFileOfTheDatabaseForTheRejectedLines)
{
    const RefusedPaths refused(database.File(), {.links = Scratch() / "refused", .extension = ".txt"});
    const std::filesystem::path templateFile = Scratch() / "rejects.kst";
    int number = 0;
    for (const RefusedPath& path : refused.All()) {
        const std::string code = std::to_string(++number);
        KSTranslateOptions named;
        named.Recovery = KSRecovery::Reject;
        named.RejectFile = path.Path();
        named.FieldOrder = {0, 1};
        ASSERT_TRUE(core::WriteFile(templateFile, named.ToTemplate()));
        ExpectMessage("could not be written.\n" + core::RefusalText(path.refusal, path.Path()));
        Import("Accounts", code + ",Kept\n\"" + code + ",Lost\n", [&](QDialog& sheet) {
            Choose(sheet, "pages", "Template");
            ExpectFileDialog(templateFile);
            Click(sheet, "open");
        });
        EXPECT_EQ(ActiveList().List().GetCount(), 1) << path.what;
    }
    EXPECT_EQ(refused.Changes(), "");
}

TEST_F(TransferTest, OnlyTheAdministratorExportsPasswords)
{
    StoreUser("ann");
    ASSERT_TRUE(app.Logoff());
    ExpectLogon("ann");
    ASSERT_TRUE(app.Logon());
    ExpectMessage("Only the administrator");
    Run(Cmd::Export, "Users");
    EXPECT_THAT(core::ReadFile(file).value(),
                testing::AllOf(testing::HasSubstr("\"admin\",\"\"\r\n"),
                               testing::Not(testing::HasSubstr(TestDatabase::Password))));

    const auto passwords = database.Rows("SELECT Password FROM Users");
    ASSERT_TRUE(app.Logoff());
    ExpectLogon();
    ASSERT_TRUE(app.Logon());
    ExpectMessage("already exists", ui::Answer::YesAll);
    Run(Cmd::Import, "Users");
    ASSERT_TRUE(StoreAll(KSEntity::User));
    EXPECT_EQ(database.Rows("SELECT Password FROM Users"), passwords);
}

TEST_F(TransferTest, ANewUserWhosePasswordIsNotInTheFileIsLocked)
{
    Import("Users", "ann,secret\nbob,NULL\ncy,\"\"\ndee,\n");
    Import("Users", "eve\n", Mapping({"UserID"}));
    ASSERT_TRUE(StoreAll(KSEntity::User));
    ASSERT_TRUE(app.Logoff());
    ExpectLogon();
    ASSERT_TRUE(app.Logon());

    const KSUserList& users = app.Cache().Users;
    EXPECT_TRUE(users.FindByName("ann")->CheckPassword("secret"));
    EXPECT_TRUE(users.FindByName("bob")->CheckPassword(""));
    for (const char* id : {"cy", "dee", "eve"})
        EXPECT_TRUE(users.FindByName(id)->IsLocked()) << id;
}

TEST_F(TransferTest, WhatAnImportCreatesIsStoredWithItsRecords)
{
    app.TranslateOptions().Recovery = KSRecovery::Create;
    StoreProject("/Tools");
    Import("Incidents", "one,/Tools,1,Parked,Dire,bob\ntwo,/Tools,1,parked,,bob\n",
           Mapping({"Subject", "ProjectName", "VersionName", "Status", "Severity", "RequestID"}));
    EXPECT_EQ(database.Count("Status_Type WHERE Name = 'Parked'"), 0);
    database.Execute("INSERT INTO Severity_Type VALUES (7, 'Dire', 'Added meanwhile')");

    ASSERT_TRUE(StoreAll(KSEntity::User) && StoreAll(KSEntity::Incident));
    EXPECT_THAT(database.Rows("SELECT Name FROM Status_Type WHERE Description = 'Import'"),
                ElementsAre("Parked"));
    EXPECT_EQ(database.Count("Incident"), 2);
    EXPECT_EQ(database.Count("Users WHERE UserID = 'bob' AND Password IS NOT NULL"), 1);
}

TEST_F(TransferTest, AValueLongerThanItsColumnIsCutAndTheReportSaysWhereAndToWhat)
{
    app.TranslateOptions().Recovery = KSRecovery::Create;
    StoreProject("/Tools");
    const std::string subject(130, 's'), track(40, 't'), status(33, 'p'), lines(127, 'l');
    const std::string file = "short,/Tools,1,Open,\n"
                             "\"" +
                             subject + "\",/Tools,1,\"" + status + "\",\"" + track +
                             "\"\n"
                             "\"" +
                             lines +
                             "\r\nyz\",/Tools,1,Open,\n"
                             "\"" +
                             subject + "\",/Tools,1,Open,\n";
    ExpectMessage(
        "Values cut to the characters that their columns hold: Subject at line 2 to 128, Status at "
        "line 2 to 32, IncidentName at line 2 to 32, Subject at line 3 to 128, Subject at line 5 to "
        "128");
    Import("Incidents", file, Mapping({"Subject", "ProjectName", "VersionName", "Status", "IncidentName"}));
    ASSERT_TRUE(StoreAll(KSEntity::Incident));
    const std::string cut(128, 's');
    EXPECT_THAT(database.Rows("SELECT Subject, Status, IncidentName FROM Incident ORDER BY IncidentID"),
                ElementsAre("short|Open|", cut + "|" + std::string(32, 'p') + "|" + std::string(32, 't'),
                            lines + "\n|Open|", cut + "|Open|"));
    EXPECT_EQ(database.Count("Status_Type WHERE Name = '" + std::string(32, 'p') + "'"), 1);
}

TEST_F(TransferTest, AnExportToAFullDiskLeavesTheOldFile)
{
    constexpr std::size_t room = 1 << 20;
    StoreAccount("A", "Large").Description.assign(2 * room, 'x');
    file = Scratch() / "export" / "accounts.dat";
    ASSERT_TRUE(std::filesystem::create_directory(file.parent_path()) &&
                core::WriteFile(file, "the last export"));

    ExpectMessage("Do you want to replace it?", ui::Answer::Yes);
    ExpectMessage("could not be written");
    {
        const FullDisk full(room);
        Run(Cmd::Export, "Accounts");
    }
    EXPECT_EQ(core::ReadFile(file), "the last export");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(TransferTest, AListExportsItsSelectionOrEverything)
{
    auto* window = new KSListWindow(new KSAccountNodeList, "Accounts", &app.Cache().Accounts);
    KSAddExportCommand(*window, KSEntity::Account);
    app.CreateChildWindow(window, {});
    EXPECT_FALSE(IsEnabled(Cmd::Export));
    StoreAccount("A", "First");
    StoreAccount("B", "Second");
    SelectRows(*window, "records", {1});

    for (const auto& [choice, expected] :
         {std::pair("selectedDocuments", "\"B\"\r\n"), std::pair("allDocuments", "\"A\"\r\n\"B\"\r\n")}) {
        ExpectDialog("exportOptions", [choice = choice](QDialog& dialog) {
            EXPECT_TRUE(Find<QRadioButton>(dialog, "selectedDocuments").isChecked());
            Screenshot(dialog, "exportoptions");
            Click(dialog, choice);
            Click(dialog, "ok");
        });
        file = Scratch() / (std::string(choice) + ".dat");
        ExpectRun(Mapping({"Code"}));
        Trigger(Cmd::Export);
        EXPECT_EQ(core::ReadFile(file), expected);
    }
}

} // namespace
