// Renaming and moving a project in its window.
#include "desktop/framework/settings/settings.h"
#include "platform/core/text.h"
#include "tests/desktop/client/entities/entitywindowtest.h"
#include "tests/support/database/databasetest.h"

namespace {

/// /A/B and its child D have an incident each, and Ann may do nothing in D. Nothing is cached.
class ProjectPath : public EntityWindowTest, public testing::WithParamInterface<DatabaseKind> {
protected:
    ProjectPath() : EntityWindowTest(GetParam())
    {
        StoreProject("/A");
        StoreProject("/AB");
        StoreIncident("In B", StoreProject("/A/B"));
        StoreIncident("In D", StoreProject("/A/B/D"));
        StoreGroup("Nobody");
        database.AddUser("ann");
        database.Execute(
            "INSERT INTO Project_Security (UserID, ProjectName, GroupID) VALUES ('ann', '/A/B/D', 'Nobody')");
        ForgetRecords();
    }

    void ExpectAfterRestartAt(const std::string& path)
    {
        Restart();
        EXPECT_EQ(database.Count("Project"), 4);
        for (const auto& [project, subject] : {std::pair{path, "In B"}, {path + "/D", "In D"}}) {
            QWidget& window = Open(Project(project));
            EXPECT_EQ(Title(), "Project - " + project);
            EXPECT_THAT(ItemsOf(window, "versions"), ElementsAre("1.0"));
            Choose(window, "tabs", "Incidents");
            EXPECT_THAT(ItemsOf(window, "related", SubjectColumn), ElementsAre(subject));
        }
        EXPECT_EQ(database.Count("Incident WHERE VersionName = '1.0'"), 2);

        Restart("ann");
        FetchAll(KSEntity::Incident);
        ASSERT_EQ(App().Cache().Incidents.GetCount(), 1U);
        EXPECT_EQ(App().Cache().Incidents.GetAt(0)->Subject, "In B");
    }
};

INSTANTIATE_TEST_SUITE_P(, ProjectPath, BothDatabases(), DatabaseName);

TEST_P(ProjectPath, ARenameTakesEverythingAlong)
{
    QWidget& window = Open(Project("/A/B"));
    EXPECT_EQ(TextOf(window, "name"), "B");
    Type(window, "name", "C");
    Press("Ctrl+S");
    EXPECT_EQ(Title(), "Project - /A/C");
    ExpectAfterRestartAt("/A/C");
}

TEST_P(ProjectPath, ARenameAndAMoveToTheRootAreStoredTogether)
{
    FetchAll(KSEntity::Project);
    FetchAll(KSEntity::Incident);
    Type(Open(Project("/A/B")), "name", "C");
    ExpectDialog("Move Project To", [](QDialog& dialog) {
        EXPECT_THAT(ItemsOf(dialog, "records"), UnorderedElementsAre("/<ROOT>", "/AB", "/A/C/D*"));
        Screenshot(dialog, "project-move");
        Select(dialog, "records", {"/<ROOT>"});
        Click(dialog, "ok");
    });
    Trigger(Cmd::MoveProject);
    EXPECT_EQ(Title(), "Project - /C*");
    Trigger(Cmd::Update);
    ExpectAfterRestartAt("/C");
}

TEST_P(ProjectPath, AMoveUnderItsChildIsRefusedButNotUnderALongerName)
{
    FetchAll(KSEntity::Project);
    Open(Project("/A"));
    ExpectDialog("Move Project To", [](QDialog& dialog) {
        EXPECT_THAT(ItemsOf(dialog, "records"), UnorderedElementsAre("/AB", "/A/B", "/A/B/D"));
        Select(dialog, "records", {"/A/B"});
        Click(dialog, "ok");
    });
    ExpectMessage("Project '/A' can not be moved directly to a child Project.\nUnable to complete action.");
    Trigger(Cmd::MoveProject);
    EXPECT_EQ(Title(), "Project - /A");

    ExpectPick("Move Project To", {"/AB"});
    Trigger(Cmd::MoveProject);
    Trigger(Cmd::Update);
    ExpectAfterRestartAt("/AB/A/B");
}

TEST_P(ProjectPath, ANameThatCannotBeStoredIsRefusedAndStaysInItsBox)
{
    FetchAll(KSEntity::Project);
    QWidget& window = Open(Project("/A"));
    const auto before = database.Contents();
    const std::string longest(KSProject::PathLimit - std::size("//B/D") + 1, 'x');
    const struct {
        std::string name;
        const char* message;
    } cases[] = {
        {"x/y", "Invalid project name."},
        {" ", "A project requires a name."},
        {"ab", "There is a project '/ab' already."},
    };
    for (const auto& c : cases) {
        Type(window, "name", c.name);
        ExpectMessage(c.message);
        Trigger(Cmd::Update);
        VerifyExpectations();
        EXPECT_EQ(TextOf(window, "name"), c.name);
        EXPECT_EQ(Title(), "Project - /A*");
    }
    EXPECT_EQ(database.Contents(), before);

    // The box takes what the paths below leave.
    Type(window, "name", longest + 'x');
    EXPECT_EQ(TextOf(window, "name"), longest);
    EXPECT_EQ(TextOf(Frame(), "statusText"), "Project Name holds at most 250 characters");
    Trigger(Cmd::Update);
    ExpectAfterRestartAt('/' + longest + "/B");
}

TEST_P(ProjectPath, AChildsNameTakesWhatItsPathLeaves)
{
    FetchAll(KSEntity::Project);
    QWidget& window = Open(Project("/A/B/D"));
    const std::string longest(KSProject::PathLimit - std::size("/A/B/") + 1, 'x');
    Type(window, "name", longest + "xxx");
    EXPECT_EQ(TextOf(window, "name"), longest);
    EXPECT_EQ(TextOf(Frame(), "statusText"), "Project Name holds at most 250 characters");
    Screenshot(Frame(), "project-namefull");
    Trigger(Cmd::Update);
    EXPECT_EQ(database.Value("SELECT Name FROM Project WHERE Name LIKE '/A/B/x%'"), "/A/B/" + longest);
}

TEST_P(ProjectPath, TheNameOfANewProjectLeavesRoomForItsNumber)
{
    std::string base(200, 'p');
    for (int i = 0; i < 55; ++i)
        base += "\u00e9";
    App().Settings().DefProject = base;
    Trigger(Cmd::NewProject);
    const std::string name = TextOf(ActiveWindow(), "name");
    EXPECT_EQ(core::CountCharacters(name), KSProject::PathLimit - 1) << name;
    EXPECT_THAT(name, testing::MatchesRegex("p{200}(\u00e9)+ #[0-9]+"));
    Trigger(Cmd::Insert);
    EXPECT_EQ(database.Value("SELECT Name FROM Project WHERE Name LIKE '/p%'"), '/' + name);
}

TEST_P(ProjectPath, NewProjectSaysSoBeforeItOpensAWindowWhereThePathLeavesNoRoomForAName)
{
    // With the separator below it, the one fills the Project column, and the other leaves one character.
    const std::string full = "/A/" + std::string(KSProject::PathLimit - std::size("/A/"), 'f');
    const std::string roomForOne = "/A/" + std::string(KSProject::PathLimit - std::size("/A/") - 1, 'o');
    StoreProject(full);
    StoreProject(roomForOne);
    FetchAll(KSEntity::Project);
    const std::size_t cached = App().Cache().Projects.GetCount();

    App().Settings().DefProject = full;
    ExpectMessage("whose path leaves no room for a name in the 255 characters of a project's path.\n"
                  "Select another project in the browser, or choose another Default Project in Preferences.");
    Trigger(Cmd::NewProject);
    VerifyExpectations();
    EXPECT_THAT(Captions(), testing::Not(testing::Contains(testing::StartsWith("Project"))));
    EXPECT_EQ(App().Cache().Projects.GetCount(), cached);

    // The name that it proposes fits.
    App().Settings().DefProject = roomForOne;
    Trigger(Cmd::NewProject);
    const std::string name = TextOf(ActiveWindow(), "name");
    EXPECT_THAT(name, testing::MatchesRegex("[0-9]"));
    Trigger(Cmd::Insert);
    EXPECT_EQ(Title(), "Project - " + roomForOne + '/' + name);
    EXPECT_EQ(database.Count("Project WHERE Name = '" + roomForOne + '/' + name + "'"), 1);
}

} // namespace

TEST_P(ProjectPath, APathThatOnlyTheDataSourceHoldsIsRefusedTooSoThatTwoProjectsNeverShareIt)
{
    StoreIncident("Elsewhere", StoreProject("/B"));
    StoreProject("/AB/B/D");
    ForgetRecords();
    Project("/AB");
    Project("/A/B/D");
    Trigger(Cmd::NewProject);
    const std::string parent = Title().substr(0, Title().rfind('/')).substr(std::size("Project - ") - 1);
    database.Execute("INSERT INTO Project (Name) VALUES ('" + parent + "/Taken')");
    const auto before = database.Contents();

    Type(ActiveWindow(), "name", "Taken");
    ExpectMessage("There is a project '" + parent + "/Taken' already.");
    Trigger(Cmd::Insert);
    Type(ActiveWindow(), "name", "Free");
    ExpectMessage("has not been inserted", Answer::No);
    Trigger(Cmd::Close);

    Open(Project("/A/B"));
    ExpectPick("Move Project To", {"/<ROOT>"});
    ExpectMessage("There is a project '/B' already.");
    Trigger(Cmd::MoveProject);
    ExpectPick("Move Project To", {"/AB"});
    ExpectMessage("There is a project '/AB/B/D' already.");
    Trigger(Cmd::MoveProject);
    EXPECT_EQ(Title(), "Project - /A/B");
    Trigger(Cmd::Close);
    EXPECT_EQ(database.Contents(), before);

    FetchAll(KSEntity::Project);
    FetchAll(KSEntity::Incident);
    for (const auto& [path, subject] : {std::pair{"/B", "Elsewhere"}, {"/A/B", "In B"}}) {
        const KSIncidentList& incidents = Project(path).GetIncidents();
        ASSERT_EQ(incidents.GetCount(), 1U) << path;
        EXPECT_EQ(incidents.GetAt(0)->Subject, subject);
    }
}
