// The pages of a project's window.
#include "tests/desktop/client/entities/entitywindowtest.h"

#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/documents/document.h"
#include "desktop/framework/operations/cacheupdates.h"
#include "desktop/framework/operations/placement.h"
#include "desktop/framework/operations/projectpaths.h"
#include "platform/ui/childwindow.h"
#include "tests/support/repeated.h"

namespace {

class ProjectWindow : public EntityWindowTest {
protected:
    void AddVersion(const std::string& name, bool recursive = false)
    {
        ExpectDialog("Project Version", [=](QDialog& dialog) {
            Type(dialog, "name", name);
            SetChecked(dialog, "recursive", recursive);
            Screenshot(dialog, "project-version");
            Click(dialog, "ok");
        });
        Trigger(Cmd::NewVersion);
    }

    std::vector<std::string> StoredVersions()
    {
        return database.Rows("SELECT ProjectName, VersionName FROM Project_Versions");
    }

    std::vector<std::string> StoredRelations()
    {
        return database.Rows("SELECT ProjectName, RelatedProjectName, RelatedType FROM Project_Projects");
    }

    /// Relates the active window's project to another, which refers back. Returns the two relationships.
    std::vector<std::string> RelateBothWays(const std::string& path)
    {
        std::vector<std::string> types;
        ExpectDialog("relateDialog", [&](QDialog& dialog) {
            EXPECT_THAT(ItemsOf(dialog, "records"), ElementsAre(path));
            types = ItemsOf(dialog, "mainRelationship");
            SetChecked(dialog, "wantsCross", true);
            Choose(dialog, "crossRelationship", types.at(1));
            SelectRows(dialog, "records", {0});
            Click(dialog, "ok");
        });
        Trigger(Cmd::AttachProjects);
        return types;
    }
};

TEST_F(ProjectWindow, ANewProjectIsNamedDescribedAndInserted)
{
    StoreUser("ann");
    Trigger(Cmd::NewProject);
    QWidget& window = ActiveWindow();
    EXPECT_THAT(ItemsOf(window, "tabs"),
                ElementsAre("Versions", "Account", "Description", "Projects", "Incidents"));
    Type(window, "name", "Billing");
    Choose(window, "lead", "ann");
    AddVersion("2.0");
    Screenshot(Frame(), "project-versions");
    Choose(window, "tabs", "Description");
    Type(window, "text", "Invoices");
    Trigger(Cmd::Insert);

    EXPECT_EQ(Title(), "Project - /Billing");
    EXPECT_EQ(database.Value("SELECT Name, Lead, Description FROM Project"), "/Billing|ann|Invoices");
    EXPECT_THAT(StoredVersions(), UnorderedElementsAre("/Billing|1.0", "/Billing|2.0"));
}

TEST_F(ProjectWindow, ANewRecordThatCannotBeStoredIsOfferedToBeThrownAwayWhenItsWindowCloses)
{
    StoreAccount("BOLT", "Bolt Works");
    ForgetRecords();
    const struct {
        const ui::Command& create;
        KSEntity entity;
        const char* box;
        const char* typed;
        const char* refusal;
    } kinds[] = {
        {Cmd::NewProject, KSEntity::Project, "name", " ", "A project requires a name."},
        {Cmd::NewAccount, KSEntity::Account, "code", "BOLT",
         "There is an account with the code 'BOLT' already."},
    };
    const struct {
        const char* closing;
        std::function<void()> close;
    } closings[] = {
        {"Ctrl+W", [] { Press("Ctrl+W"); }},
        {"the window's X", [] { ActiveWindow().close(); }},
        {"Exit", [] { Trigger(Cmd::Exit); }},
    };
    const auto before = database.Contents();
    for (const auto& kind : kinds) {
        Trigger(kind.create);
        Type(ActiveWindow(), kind.box, kind.typed);
        const QString caption = ActiveWindow().windowTitle();
        const KSRecordList& cached = App().Cache().List(kind.entity);
        ASSERT_EQ(cached.GetCount(), 1u);
        for (const auto& closing : closings) {
            SCOPED_TRACE(std::string(kind.refusal) + " " + closing.closing);
            ExpectMessage(kind.refusal);
            ExpectMessage("This new record cannot be stored as it is.", Answer::No);
            closing.close();
            VerifyExpectations();
            ASSERT_TRUE(Frame().isVisible());
            EXPECT_EQ(ActiveWindow().windowTitle(), caption);
            EXPECT_EQ(cached.GetCount(), 1u);
        }
        ExpectMessage(kind.refusal);
        ExpectMessage("This new record cannot be stored as it is.", Answer::Yes);
        Press("Ctrl+W");
        VerifyExpectations();
        EXPECT_THAT(Captions(), ElementsAre("Korvane Browser", testing::StartsWith("Incidents")));
        EXPECT_EQ(cached.GetCount(), 0u);
    }

    // Exit goes on once the record is gone.
    Trigger(Cmd::NewProject);
    Type(ActiveWindow(), "name", " ");
    ExpectMessage("A project requires a name.");
    ExpectMessage("This new record cannot be stored as it is.", Answer::Yes);
    Restart();
    EXPECT_EQ(database.Contents(), before);
}

TEST_F(ProjectWindow, AVersionNeedsAShortNameOfItsOwnAndCanBeDeleted)
{
    QWidget& window = Open(StoreProject("/A"));
    const std::string longest = Repeated(Smile, KSVersion::NameLimit);
    ExpectMessage("has a version '1.0' already");
    ExpectDialog("Project Version", [&](QDialog& dialog) {
        Type(dialog, "name", longest + std::string(Smile));
        EXPECT_EQ(TextOf(dialog, "name"), longest);
        EXPECT_EQ(LimitNote(dialog), "Version Name holds at most 32 characters");
        Screenshot(dialog, "project-versionfull");
        for (const std::string& name : {std::string(), std::string("1.0"), longest}) {
            Type(dialog, "name", name);
            Click(dialog, "ok");
        }
    });
    Click(window, "new");
    EXPECT_THAT(ItemsOf(window, "versions"), UnorderedElementsAre("1.0", longest));

    SelectRows(window, "versions", {});
    EXPECT_FALSE(IsEnabled(Cmd::DeleteVersions));
    Select(window, "versions", {"1.0"});
    Click(window, "delete");
    Trigger(Cmd::Update);
    EXPECT_THAT(StoredVersions(), ElementsAre("/A|" + longest));
}

TEST_F(ProjectWindow, ARecursiveVersionIsStoredForEveryDescendantCachedOrNot)
{
    for (const char* path : {"/A", "/A/B", "/A/B/D", "/AB"})
        StoreProject(path);
    database.Execute("INSERT INTO Project_Versions (ProjectName, VersionName) VALUES ('/A/B', '2.0')");
    ForgetRecords();

    Open(Project("/A"));
    AddVersion("2.0", true);
    Trigger(Cmd::Update);
    EXPECT_THAT(StoredVersions(), UnorderedElementsAre("/A|1.0", "/A|2.0", "/A/B|1.0", "/A/B|2.0",
                                                       "/A/B/D|1.0", "/A/B/D|2.0", "/AB|1.0"));
}

TEST_F(ProjectWindow, ClosingWithNoTakesBackWhatOtherProjectsWereGiven)
{
    StoreProject("/A");
    StoreProject("/A/B");
    const auto before = database.Contents();
    Open(Project("/A"));
    AddVersion("2.0", true);
    RelateBothWays("/A/B*");
    ExpectMessage("has changed", Answer::No);
    Trigger(Cmd::Close);

    EXPECT_EQ(Project("/A/B").GetVersions().GetCount(), 1U);
    EXPECT_TRUE(Project("/A/B").GetRelatedProjects().IsEmpty());
    Restart(); // It has nothing to ask about.
    EXPECT_EQ(database.Contents(), before);
}

TEST_F(ProjectWindow, AVersionIsDeletedAlsoAfterSomeoneElseChangedTheProject)
{
    QWidget& window = Open(StoreProject("/A"));
    AddVersion("2.0");
    Trigger(Cmd::Update);
    database.Execute("INSERT INTO Project_Versions (ProjectName, VersionName) VALUES ('/A', '3.0')");
    KSNoteRowRead(Project("/A"), Project("/A").Stamp - 1);

    Select(window, "versions", {"1.0"});
    Click(window, "delete");
    Trigger(Cmd::Update);
    EXPECT_THAT(StoredVersions(), UnorderedElementsAre("/A|2.0", "/A|3.0"));
}

TEST_F(ProjectWindow, WhatWasPutIntoANewProjectGoesBackWhenThatIsGivenUp)
{
    KSIncident& incident = StoreIncident("Crash", StoreProject("/A"));
    KSProject& child = StoreProject("/A/B");
    Type(Open(incident), "subject", "Crash, edited");

    for (const auto& [command, question, answer] :
         {std::tuple(&Cmd::Close, "has not been inserted", Answer::No),
          std::tuple(&Cmd::Delete, "Deleting Project", Answer::Yes)}) {
        Trigger(Cmd::NewProject);
        Type(ActiveWindow(), "name", "New");
        ExpectDialog("Incidents", [](QDialog& dialog) {
            SelectRows(dialog, "records", {0});
            Click(dialog, "ok");
        });
        Trigger(Cmd::AttachIncidents);
        ASSERT_TRUE(KSMoveProject(child, incident.GetProject()));
        ExpectMessage(question, answer);
        Trigger(*command);
        EXPECT_EQ(incident.GetProject(), &Project("/A"));
        EXPECT_EQ(child.GetParent(), &Project("/A"));
    }
    RestartStoringAll();
    EXPECT_EQ(database.Value("SELECT Subject, ProjectName, VersionName FROM Incident"),
              "Crash, edited|/A|1.0");
    EXPECT_THAT(database.Rows("SELECT Name FROM Project"), UnorderedElementsAre("/A", "/A/B"));
}

TEST_F(ProjectWindow, AProjectKeepsItsAccountWhenTheNewOneThatTookItIsGivenUp)
{
    KSAccount& acme = StoreAccount("ACME", "Acme Tools");
    KSProject& project = StoreProject("/A");
    ASSERT_TRUE(KSPlaceProject(project, &acme) && App().Modify(project));

    Trigger(Cmd::NewAccount);
    Type(ActiveWindow(), "code", "BOLT");
    ExpectPick("Projects", {"/A"});
    Trigger(Cmd::AttachProjects);
    ExpectMessage("has not been inserted", Answer::No);
    Trigger(Cmd::Close);

    EXPECT_EQ(project.GetAccount(), &acme);
    Restart(); // It has nothing to ask about.
    EXPECT_EQ(database.Value("SELECT AccountCode FROM Project"), "ACME");
}

TEST_F(ProjectWindow, AnAccountIsAttachedReplacedLaunchedAndDetached)
{
    KSAccount& acme = StoreAccount("ACME", "Acme Tools");
    StoreAccount("BOLT", "Bolt Works");
    QWidget& window = Open(StoreProject("/A"), "Account");
    EXPECT_FALSE(IsEnabled(Cmd::DetachAccount));
    EXPECT_FALSE(Find(window, "launch").isEnabled());

    for (const int row : {0, 1}) {
        ExpectDialog("Accounts", [row](QDialog& dialog) {
            SelectRows(dialog, "records", {row});
            Click(dialog, "ok");
        });
        Click(window, "attach");
    }
    Trigger(Cmd::Update);
    EXPECT_EQ(database.Value("SELECT AccountCode FROM Project"), "BOLT");
    EXPECT_EQ(TextOf(window, "account"), "BOLT");
    EXPECT_TRUE(acme.GetProjects().IsEmpty());
    Screenshot(Frame(), "project-account");

    Click(window, "launch");
    Type(ActiveWindow(), "name", "Bolt & Nut");
    Trigger(Cmd::Update);
    EXPECT_EQ(TextOf(window, "accountName"), "Bolt & Nut");

    Open(Project("/A"));
    Trigger(Cmd::DetachAccount);
    Trigger(Cmd::Update);
    EXPECT_EQ(TextOf(window, "accountName"), "");
    EXPECT_EQ(database.Count("Project WHERE AccountCode IS NULL"), 1);
}

TEST_F(ProjectWindow, ACrossRelationKeepsTheOtherProjectsStoredRelations)
{
    for (const char* path : {"/A", "/B", "/C"})
        StoreProject(path);
    database.Execute("INSERT INTO Project_Projects VALUES ('/B', '/C', 'Old')");
    ForgetRecords();
    Project("/B");

    QWidget& window = Open(Project("/A"));
    const std::vector<std::string> types = RelateBothWays("/B");
    EXPECT_THAT(ItemsOf(window, "related", 1), ElementsAre(types.at(0)));
    Screenshot(Frame(), "project-projects");
    Trigger(Cmd::Update);
    Open(Project("/B"));
    Trigger(Cmd::Update);
    EXPECT_THAT(StoredRelations(),
                UnorderedElementsAre("/A|/B|" + types[0], "/B|/A|" + types[1], "/B|/C|Old"));

    SelectRows(Open(Project("/A")), "related", {0});
    Trigger(Cmd::DetachProjects);
    Trigger(Cmd::Update);
    EXPECT_THAT(StoredRelations(), UnorderedElementsAre("/B|/A|" + types[1], "/B|/C|Old"));
}

TEST_F(ProjectWindow, LaunchOpensEverySelectedIncidentInListOrder)
{
    KSProject& project = StoreProject("/A");
    for (const char* subject : {"One", "Two", "Three"})
        StoreIncident(subject, project);
    QWidget& window = Open(project, "Incidents");
    SelectRows(window, "related", {});
    EXPECT_FALSE(Find(window, "launch").isEnabled() || IsEnabled(Cmd::LaunchIncidents));
    EXPECT_FALSE(Find(window, "detach").isEnabled() || IsEnabled(Cmd::DetachIncidents));

    SelectRows(window, "related", {0, 1, 2});
    const std::vector<std::string> subjects = ItemsOf(window, "related", SubjectColumn);
    ASSERT_TRUE(Find(window, "launch").isEnabled() && IsEnabled(Cmd::LaunchIncidents));
    Click(window, "launch");
    std::vector<std::string> opened;
    for (const std::string& caption : Captions()) {
        if (caption.starts_with("Incident - "))
            opened.push_back(dynamic_cast<KSIncident&>(
                                 *dynamic_cast<KSDocument&>(*Window(caption).GetDocument()).GetRecord())
                                 .Subject);
    }
    EXPECT_EQ(opened, subjects);
}

TEST_F(ProjectWindow, IncidentsChangeProjectAndVersionTogether)
{
    StoreIncident("Comes", StoreProject("/A"));
    StoreIncident("Goes", StoreProject("/B"));
    StoreProject("/C");
    database.Execute("UPDATE Project_Versions SET VersionName = 'b1' WHERE ProjectName = '/B'");
    database.Execute("INSERT INTO Project_Versions (ProjectName, VersionName) VALUES ('/C', '2.0')");
    ForgetRecords();
    Project("/C");

    QWidget& from = Open(Project("/A"), "Incidents");
    QWidget& window = Open(Project("/B"));
    ExpectPick("Incidents", {"Comes"}, SubjectColumn);
    Trigger(Cmd::AttachIncidents);
    EXPECT_THAT(ItemsOf(from, "related"), IsEmpty());
    EXPECT_TRUE(Project("/A").GetVersions().GetAt(0)->GetIncidents().IsEmpty());
    Screenshot(Frame(), "project-incidents");

    Select(window, "related", {"Goes"}, SubjectColumn);
    ExpectPick("Change Project To", {"/C"});
    Click(window, "detach");
    EXPECT_EQ(ItemsOf(window, "related").size(), 1U);

    RestartStoringAll();
    EXPECT_THAT(database.Rows("SELECT Subject, ProjectName, VersionName FROM Incident"),
                UnorderedElementsAre("Comes|/B|b1", "Goes|/C|2.0"));
}

} // namespace
