#include "desktop/client/app/clientapp.h"
#include "desktop/framework/dialogs/datasetprogressdialog.h"
#include "desktop/framework/lists/nodelist.h"
#include "desktop/framework/lists/nodewindows.h"
#include "engine/kordata.h"
#include "platform/core/files.h"
#include "platform/ui/profile.h"
#include "records/logoninfo.h"
#include "records/records.h"
#include "services/sourcecontrol/sourcecontrol.h"
#include "tests/support/database/databasetest.h"
#include "tests/support/framework/programtest.h"
#include "tests/support/refusedpaths.h"
#include "tests/support/repeated.h"
#include "tests/support/sourceserver.h"
#include "tests/support/temporarydirectory.h"
#include "wizard/newprojectdialog.h"
#include "wizard/wizardapp.h"

#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using ui::Answer;

namespace {

class Wizard : public ProgramTest, public testing::WithParamInterface<DatabaseKind> {
protected:
    Wizard() : ProgramTest(GetParam()) {}

    void Start(const char* choice)
    {
        sheet = &app.emplace().Sheet();
        ShowWindow(*sheet);
        Click(*sheet, choice);
    }

    void Next()
    {
        Screenshot(*sheet, "wizard" + std::to_string(++pictures));
        Click(*sheet, "next");
    }

    /// A utility named Tool that has the database components only, up to its last page.
    void StartUtility()
    {
        Start("architecture");
        Type(*sheet, "projectName", "To/ol'");
        Next();
        SelectRows(*sheet, "options", {3});
        Next();
        Next();
        for (const KWComponent& component : GuiComponents)
            SetChecked(*sheet, component.project, false);
    }

    void Finish(const std::function<void(QDialog&)>& inTree)
    {
        ExpectDialog("newProjectDialog", inTree);
        Screenshot(*sheet, "wizardlast");
        Click(*sheet, "finish");
        VerifyExpectations();
    }

    void Generate(QDialog& tree)
    {
        ExpectLogon();
        ExpectMessage(
            "Congratulations! The Korvane Wizard has successfully created your project structure in "
            "the data source. You may start kordesk to see the results.");
        Click(tree, "ok");
    }

    static void Select(QDialog& tree, const std::string& name)
    {
        const auto items = ItemsOf(tree, "projects");
        Focus(tree, "projects");
        SelectRows(tree, "projects", {static_cast<int>(std::ranges::find(items, name) - items.begin())});
    }

    static void Rename(QDialog& tree, const std::string& name, const char* newName)
    {
        Select(tree, name);
        Press("F2");
        QTest::keyClicks(Find(tree, "projects").findChild<QLineEdit*>(), newName);
        Press("Return");
        Settle();
    }

    /// What the desktop client lists in one column of a fetch-all window.
    static std::vector<std::string> ShownByDesk(const ui::Command& fetchAll, int column = 0)
    {
        Trigger(fetchAll);
        dynamic_cast<KSListWindow&>(ActiveWindow()).List().setObjectName("list");
        return ItemsOf(ActiveWindow(), "list", column);
    }

    int LogonResult(const std::string& user, const std::string& password)
    {
        if (user != TestDatabase::Administrator)
            database.AllowConnection(user, password);
        KSLogonBlock logon(database.Name(), user, password, LogonFlag::Quiet);
        const int result = KELogon(&logon);
        KELogoff();
        return result;
    }

    std::optional<KWWizardApp> app;
    KWWizardSheet* sheet = nullptr;
    int pictures = 0;
};

INSTANTIATE_TEST_SUITE_P(, Wizard, BothDatabases(), DatabaseName);

} // namespace

TEST_P(Wizard, ThreeTiersAreStoredAsTheTreeWasLeft)
{
    ui::Profile defaults("Datasource.Default");
    defaults.Set("DefStatus", "Open");
    ASSERT_TRUE(defaults.Save());

    Start("architecture");
    Type(*sheet, "projectName", "Shop");
    Next();
    SelectRows(*sheet, "options", {1});
    Next();
    EXPECT_EQ(sheet->windowTitle(), "Korvane Project Wizard - Step 3 of 6");
    Type(*sheet, "client", "Till");
    Click(*sheet, "back");
    Next();
    EXPECT_EQ(TextOf(*sheet, "client"), "Till");
    Next();
    Next();
    Next();
    for (const KWComponent& component : SupportComponents)
        SetChecked(*sheet, component.project, component.project == std::string("Manual"));

    Finish([this](QDialog& tree) {
        Rename(tree, "Document", "Receipt");
        ExpectMessage("a name of its own");
        Rename(tree, "Menus", "dialogs");
        Select(tree, "Server");
        Screenshot(tree, "wizardtree");
        Press("Del");
        Generate(tree);
    });

    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_THAT(database.Rows("SELECT Name FROM Project WHERE Lead = 'admin'"),
                UnorderedElementsAre("/Shop", "/Shop/Rules", "/Shop/Till", "/Shop/Till/Windows",
                                     "/Shop/Till/Menus", "/Shop/Till/Dialogs", "/Shop/Till/Resources",
                                     "/Shop/Till/Receipt", "/Shop/Till/Receipt/View", "/Shop/Manual"));
    EXPECT_EQ(database.Count("Project_Versions WHERE VersionName = 'v1.0'"), 10);
    EXPECT_THAT(database.Rows("SELECT FirstName, LastName FROM Contact"), ElementsAre("Customer|Support"));
    EXPECT_EQ(database.Count("Incident WHERE Status = 'Open' AND AssignID = 'admin'"), 6);
    EXPECT_EQ(database.Count("Notify_Trigger"), 0);

    app.reset();
    ExpectLogon();
    ProgramTest::Start(std::make_unique<KMApp>());
    EXPECT_THAT(ShownByDesk(Cmd::FetchAllProjects),
                UnorderedElementsAre("/Shop", "/Shop/Manual", "/Shop/Rules", "/Shop/Till",
                                     "/Shop/Till/Dialogs", "/Shop/Till/Menus", "/Shop/Till/Receipt",
                                     "/Shop/Till/Receipt/View", "/Shop/Till/Resources",
                                     "/Shop/Till/Windows"));
    EXPECT_THAT(ShownByDesk(Cmd::FetchAllContacts, 1), ElementsAre("Support"));
    EXPECT_THAT(ShownByDesk(Cmd::FetchAllIncidents, 1),
                ElementsAre("Korvane Project Wizard Setup : Shop", "Modify the Project Description",
                            "Assign Project Lead", "Configure the Application", "Assign Security Permissions",
                            "Prepare the Notification Server"));
    Screenshot(Frame(), "wizardindesk");
}

TEST_P(Wizard, EachNameTakesWhatThePathsBelowItLeaveInTheProjectColumn)
{
    Start("architecture");
    const std::string root(229, 'p'); // "/Server/Stored Procedures" is the longest path below it.
    Type(*sheet, "projectName", std::string(300, 'p'));
    EXPECT_EQ(TextOf(*sheet, "projectName"), root);
    EXPECT_EQ(LimitNote(*sheet), "Project Name holds at most 229 characters");
    Screenshot(*sheet, "wizardnamefull");
    const std::string version = Repeated(Smile, 32);
    Type(*sheet, "version", version + std::string(Smile));
    EXPECT_EQ(TextOf(*sheet, "version"), version);
    EXPECT_EQ(LimitNote(*sheet), "Version holds at most 32 characters");
    Next();
    SelectRows(*sheet, "options", {1});
    Next();

    const struct {
        const char* box;
        std::size_t room;
        const char* note;
    } tiers[] = {
        {"client", 10, "User Tier holds at most 10 characters"},    // "/Document/View" below it
        {"rules", 24, "Business Tier holds at most 24 characters"}, // nothing below it
        {"server", 6, "Data Tier holds at most 6 characters"},      // "/Stored Procedures" below it
    };
    for (const auto& tier : tiers) {
        Type(*sheet, tier.box, std::string(300, *tier.box));
        EXPECT_EQ(TextOf(*sheet, tier.box), std::string(tier.room, *tier.box));
        EXPECT_EQ(LimitNote(*sheet), tier.note);
    }
    Screenshot(*sheet, "wizardtiersfull");
    Next();
    Next();
    Next();
    Finish([this](QDialog& tree) {
        Select(tree, "Document");
        Press("F2");
        QTest::keyClicks(Find(tree, "projects").findChild<QLineEdit*>(), QString(300, 'd'));
        EXPECT_EQ(LimitNote(tree), "Project Name holds at most 8 characters");
        Screenshot(tree, "wizardrenamefull");
        Press("Return");
        Generate(tree);
    });

    const std::string path = '/' + root + '/';
    EXPECT_THAT(database.Rows("SELECT Name FROM Project WHERE LENGTH(Name) > 254"),
                UnorderedElementsAre(path + std::string(24, 'r'), path + "ssssss/Stored Procedures",
                                     path + "cccccccccc/dddddddd/View"));
    EXPECT_EQ(database.Count("Project_Versions WHERE VersionName = '" + version + "'"),
              database.Count("Project"));
}

TEST_P(Wizard, ACancelOrAFailureChangesNothingAndASecondTryAddsNothingTwice)
{
    database.Execute(
        "INSERT INTO Project (Name, Description) VALUES ('/tool', 'old'), ('/Tool/Schema', 'old')");
    const auto before = database.Contents();
    const auto answer = [this](Answer root, Answer schema) {
        ExpectLogon();
        ExpectMessage("'/tool' already exists", root);
        ExpectMessage("'/Tool/Schema' already exists", schema);
    };

    StartUtility();
    Finish([&](QDialog& tree) {
        answer(Answer::Yes, Answer::Cancel);
        Click(tree, "ok");
        EXPECT_EQ(database.Contents(), before);

        // The incidents are the last to be written.
        database.Execute("ALTER TABLE Incident_History RENAME TO Aside");
        answer(Answer::No, Answer::No);
        ExpectMessage("");
        ExpectMessage("An error has occured");
        Click(tree, "ok");
        database.Execute("ALTER TABLE Aside RENAME TO Incident_History");
        EXPECT_EQ(database.Contents(), before);

        answer(Answer::Yes, Answer::No);
        ExpectMessage("Congratulations!");
        Click(tree, "ok");
    });
    EXPECT_THAT(database.Rows("SELECT Name FROM Project WHERE Description = 'old'"),
                ElementsAre("/Tool/Schema"));
    EXPECT_EQ(std::tuple(database.Count("Project"), database.Count("Contact"), database.Count("Incident")),
              std::tuple(6, 1, 6));
}

TEST_P(Wizard, WithoutItsRootOnlyTheContactAndTheStarterIncidentsAreStored)
{
    const auto before = database.Contents();
    StartUtility();
    Finish([&](QDialog& tree) {
        Click(tree, "cancel");
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(database.Contents(), before);
    });
    Finish([this](QDialog& tree) {
        Select(tree, "Tool");
        Press("Del");
        EXPECT_THAT(ItemsOf(tree, "projects"), testing::IsEmpty());
        Generate(tree);
    });
    EXPECT_EQ(std::tuple(database.Count("Project"), database.Count("Contact"), database.Count("Incident")),
              std::tuple(0, 1, 6));
}

TEST_P(Wizard, ReturnKeepsAProjectThatExists)
{
    database.Execute("INSERT INTO Project (Name, Description) VALUES ('/Tool', 'old')");
    StartUtility();
    Finish([this](QDialog& tree) {
        ExpectLogon();
        ExpectDialog("Korvane Wizard", [](QDialog&) { Press("Return"); });
        ExpectMessage("Congratulations!");
        Click(tree, "ok");
    });
    EXPECT_EQ(database.Value("SELECT Description FROM Project WHERE Name = '/Tool'"), "old");
}

TEST_P(Wizard, ReplacingAProjectTakesTheRightToDeleteIt)
{
    database.AddUser("ann");
    database.Execute("INSERT INTO Project (Name) VALUES ('/Tool')");
    database.Execute("INSERT INTO Group_Security (GroupID) VALUES ('Nothing')");
    database.Execute(
        "INSERT INTO Project_Security (UserID, ProjectName, GroupID) VALUES ('ann', '/Tool', 'Nothing')");
    const auto before = database.Contents();

    StartUtility();
    Finish([this](QDialog& tree) {
        ExpectLogon("ann");
        ExpectMessage("Permission denied");
        ExpectMessage("An error has occured");
        Click(tree, "ok");
        Click(tree, "cancel");
    });
    EXPECT_EQ(database.Contents(), before);
}

TEST_P(Wizard, TheExampleReplacesEverythingButTheAdministratorAndOnlyAfterAYes)
{
    database.AddUser("ann");
    const auto before = database.Contents();
    const int reports = database.Count("Report");

    Start("example");
    EXPECT_FALSE(Find(*sheet, "projectName").isEnabled());
    Next();
    ExpectMessage("administrator privileges", Answer::Yes);
    Finish([&](QDialog& tree) {
        ExpectLogon();
        ExpectMessage("destroy all previous data", Answer::No);
        Click(tree, "ok");
        EXPECT_EQ(database.Contents(), before);

        // The history of the incidents is written last, long after everything was deleted.
        database.Execute("ALTER TABLE Incident_History RENAME TO Aside");
        ExpectLogon();
        ExpectMessage("destroy all previous data", Answer::Yes);
        ExpectMessage("");
        ExpectMessage("An error has occured");
        Click(tree, "ok");
        database.Execute("ALTER TABLE Aside RENAME TO Incident_History");
        EXPECT_EQ(database.Contents(), before);

        Rename(tree, "Tallybook", "Books");
        Select(tree, "Installer");
        Press("Del");
        ExpectMessage("destroy all previous data", Answer::Yes);
        Generate(tree);
    });

    EXPECT_EQ(database.Value("SELECT AdministratorID FROM Defaults"), TestDatabase::Administrator);
    EXPECT_EQ(LogonResult(TestDatabase::Administrator, TestDatabase::Password), KEResult::Ok);
    EXPECT_EQ(LogonResult("mara", "\x01"), KEResult::WrongPassword);
    EXPECT_EQ(database.Count("Users WHERE UserID = 'ann'"), 0);
    EXPECT_EQ(database.Count("Report"), reports);
    EXPECT_EQ(database.Count("Incident"), 19);
    EXPECT_EQ(database.Count("Incident_History WHERE IncidentID = 1 AND ProjectName = '/Books/Invoicing'"),
              4);
    EXPECT_EQ(database.Count("Project_Security WHERE ProjectName = '/Books'"), 4);
    EXPECT_EQ(database.Value("SELECT NextIncidentID FROM Defaults"), "22");
}

TEST_P(Wizard, ARepositorysFoldersTagsAndUsersAreMirrored)
{
    const SourceServer server;
    server.Commit({{"src/ui/window.cpp", "1"}, {"O'Neil/notes.txt", "1"}});
    server.Git({"tag", "v1.0"});
    server.Git({"tag", "beta"});

    Start("sourceControl");
    Next();
    Next();
    ExpectDialog("Source Control Directory", [&](QDialog& dialog) {
        Type(dialog, "path", server.Directory());
        Focus(dialog, "path");
        Press("Return");
        EXPECT_THAT(TextOf(dialog, "found"), testing::HasSubstr("found"));
        Click(dialog, "ok");
    });
    Click(*sheet, "locate");
    Type(*sheet, "sourceUser", "alice");
    ExpectMessage("");
    Click(*sheet, "finish");

    Type(*sheet, "sourcePassword", SourceServer::AlicePassword);
    SetChecked(*sheet, "importUsers", true);
    ExpectMessage("administrator privileges", Answer::Yes);
    Finish([this](QDialog& tree) { Generate(tree); });

    EXPECT_THAT(database.Rows("SELECT Name FROM Project"),
                UnorderedElementsAre("/New Project", "/New Project/ONeil", "/New Project/src",
                                     "/New Project/src/ui"));
    EXPECT_THAT(database.Rows("SELECT VersionName FROM Project_Versions WHERE ProjectName = '/New Project'"),
                UnorderedElementsAre("v1.0", "beta"));
    EXPECT_EQ(database.Count("Users"), 3);
    EXPECT_NE(LogonResult("bob", ""), KEResult::Ok);
}

// Only SQLite keeps its database in files.
using SqliteWizard = Wizard;
INSTANTIATE_TEST_SUITE_P(, SqliteWizard, testing::Values(DatabaseKind::SQLite), DatabaseName);

TEST_P(SqliteWizard, ADatabaseFileWithASecondNameIsRefusedWithTheReason)
{
    const TemporaryDirectory elsewhere;
    std::filesystem::create_hard_link(database.File(), elsewhere / "second.db");
    const auto before = database.Contents();

    StartUtility();
    Finish([this](QDialog& tree) {
        ExpectLogon();
        ExpectMessage("The database file " + database.File().string() + " has 2 names");
        ExpectDialog("logonDialog", [](QDialog& dialog) { Click(dialog, "cancel"); });
        Click(tree, "ok");
        Click(tree, "cancel");
    });
    EXPECT_EQ(database.Contents(), before);
}

TEST_P(SqliteWizard, NoFileThatItReadsIsAFileOfTheDatabaseOrNoFile)
{
    namespace fs = std::filesystem;
    ASSERT_EQ(LogonResult(TestDatabase::Administrator, TestDatabase::Password), KEResult::Ok);

    // A server directory names its SRCSAFE.INI.
    const RefusedPaths refused(
        database.File(), {.links = Scratch() / "refused", .extension = ".dmp", .held = KVServerFileName});
    ui::Profile templates("Templates");
    for (std::size_t index = 0; index < refused.All().size(); ++index)
        templates.Set("Template#" + std::to_string(index),
                      refused.All()[index].what + ";" + refused.All()[index].Path().native());
    ASSERT_TRUE(templates.Save());

    Start("example");
    Next();
    for (std::size_t index = 0; index < refused.All().size(); ++index) {
        SelectRows(*sheet, "options", {static_cast<int>(index)});
        ExpectMessage("administrator privileges", Answer::Yes);
        ExpectMessage(refused.All()[index].Reason());
        Click(*sheet, "finish");
        VerifyExpectations();
    }

    KWWizardModel classes;
    classes.Kind = KWModelKind::ClassFile;
    for (const RefusedPath& path : refused.All()) {
        classes.ClassFile = path.Path();
        ExpectMessage(path.Reason());
        EXPECT_FALSE(KWNewProjectDialog::Build(classes)) << path.what;
    }

    Click(*sheet, "back");
    Click(*sheet, "sourceControl");
    Next();
    Next();
    for (const fs::path& server : refused.Holders()) {
        Type(*sheet, "directory", server.native());
        ExpectMessage(RefusalReason(server / KVServerFileName));
        Click(*sheet, "finish");
        VerifyExpectations();
    }
    EXPECT_EQ(refused.Changes(), "");
}

TEST_P(SqliteWizard, ARefusedFileThatOnlySourceControlFindsIsToldInOneBox)
{
    namespace fs = std::filesystem;
    ASSERT_EQ(LogonResult(TestDatabase::Administrator, TestDatabase::Password), KEResult::Ok);
    const RefusedPaths refused(database.File(), {.links = Scratch() / "refused", .held = KVServerFileName});

    Start("sourceControl");
    Next();
    Next();
    for (const fs::path& holder : refused.Holders()) {
        const fs::path including = Scratch() / "including" / holder.filename();
        fs::create_directories(including);
        ASSERT_TRUE(core::WriteFile(including / KVServerFileName, "#include " + holder.native() + "\n"));
        Type(*sheet, "directory", including.native());
        ExpectMessage(RefusalReason(holder / KVServerFileName));
        Click(*sheet, "finish");
        VerifyExpectations();
    }

    const SourceServer server;
    Type(*sheet, "directory", server.Directory().native());
    Type(*sheet, "sourceUser", "alice");
    Type(*sheet, "sourcePassword", SourceServer::AlicePassword);
    for (const RefusedPath& path : refused.All()) {
        server.NameUsersFile(path.Path());
        ExpectMessage(path.Reason());
        Click(*sheet, "finish");
        VerifyExpectations();
    }
    EXPECT_EQ(refused.Changes(), "");
}

using WizardPages = WindowTest;

TEST_F(WizardPages, RefuseWhatCannotBeBuilt)
{
    ui::Profile templates("Templates");
    templates.Set("TemplateDirectory", Scratch().Path().native());
    templates.Set("Template#0", "Missing;gone.dmp");
    ASSERT_TRUE(templates.Save());
    KWWizardApp app;
    QDialog& sheet = app.Sheet();
    ShowWindow(sheet);

    Click(sheet, "architecture");
    Type(sheet, "projectName", "/");
    ExpectMessage("enter a name");
    Click(sheet, "next");

    Click(sheet, "example");
    Click(sheet, "next");
    EXPECT_THAT(ItemsOf(sheet, "options"), ElementsAre("Missing", "Larkspur Software"));
    ExpectMessage("administrator privileges", Answer::Yes);
    ExpectMessage("gone.dmp' cannot be read");
    Click(sheet, "finish");

    Find<QListWidget>(sheet, "options").clearSelection();
    Click(sheet, "finish");
    EXPECT_TRUE(sheet.isVisible());
}

TEST_F(WizardPages, AProgressOverNothingShowsAnEmptyBar)
{
    const struct {
        std::size_t total, done;
        int shown;
    } cases[] = {{0, 0, 0}, {0, 3, 0}, {1, 0, 0}, {1, 1, 100}, {4, 1, 25}};
    for (const auto& c : cases) {
        KSDataSetProgressDialog dialog;
        dialog.Begin(c.total);
        dialog.ShowProgress(c.done);
        EXPECT_EQ(Find<QProgressBar>(dialog, "progress").value(), c.shown) << c.done << " of " << c.total;
    }
}

TEST(WizardModel, AClassFileGivesAProjectForEachClass)
{
    const TemporaryDirectory directory;
    KWWizardModel model;
    model.Kind = KWModelKind::ClassFile;
    model.ClassFile = directory / "classes.ini";
    EXPECT_NE(model.Build(), KSResult::Ok);

    ASSERT_TRUE(core::WriteFile(model.ClassFile,
                                "[General Info]\r\nClassCount=3\r\nClass1=Cart\r\nClass3=Till\r\n"
                                "Class4=Beyond\r\n[CLS:Cart]\r\nHeaderFile=cart.h\r\n"
                                "ImplementationFile=cart.cpp\r\n"));
    ASSERT_EQ(model.Build(), KSResult::Ok);
    EXPECT_EQ(model.Skeleton().Projects.GetCount(), 3U);
    EXPECT_EQ(model.Skeleton().Projects.FindByName("/New Project/Cart")->Description,
              "Header File = cart.h\nImplementation File = cart.cpp");
}
