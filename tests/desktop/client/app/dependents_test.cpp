// An incident and the project that it is in, when the user keeps one of them back.
#include "tests/support/client/clienttest.h"

#include "records/records.h"

namespace {

using Answer = ui::Answer;

class Dependents : public ClientTest {
protected:
    static QWidget& Open(KSRecord& record)
    {
        App().OpenRecordDocument(record);
        Settle();
        return ActiveWindow();
    }

    int Stored(const std::string& where) { return database.Count("Incident WHERE " + where); }
};

TEST_F(Dependents, AnIncidentIsNotStoredInAProjectThatTheUserKeepsBack)
{
    KSIncident& old = StoreIncident("Old", StoreProject("/Tools"));
    const struct {
        const char* project;
        const char* subject;
        const char* question;
        bool renamed; ///< Else the project is new, and so is the incident.
    } cases[] = {
        {"/Billing", "Crash", "Refreshing Project 'Billing' will cause you to lose your changes.", false},
        {"/Renamed", "Old, edited", "Project 'Renamed' must be updated first for the current action", true},
    };
    for (const auto& c : cases) {
        if (c.renamed) {
            Type(Open(*old.GetProject()), "name", "Renamed");
            Type(Open(old), "subject", c.subject);
        } else {
            Trigger(Cmd::NewProject);
            Type(ActiveWindow(), "name", "Billing");
            Trigger(Cmd::NewIncident);
            Choose(ActiveWindow(), "project", c.project);
            Type(ActiveWindow(), "subject", c.subject);
        }
        const ui::Command& save = c.renamed ? Cmd::Update : Cmd::Insert;
        ExpectMessage(c.question, Answer::No);
        Trigger(save);
        EXPECT_EQ(Stored("Subject = '" + std::string(c.subject) + "'"), 0) << c.project;
        EXPECT_EQ(ActiveWindow().windowTitle().back(), '*') << c.project;

        ExpectMessage(c.question, Answer::Yes);
        Trigger(save);
        EXPECT_EQ(Stored("Subject = '" + std::string(c.subject) + "' AND ProjectName = '" + c.project + "'"),
                  1)
            << c.project;
        EXPECT_EQ(database.Count("Project WHERE Name = '" + std::string(c.project) + "'"), 1) << c.project;
    }
}

TEST_F(Dependents, DeletingAProjectAsksAboutTheIncidentThatIsBeingMovedOut)
{
    KSProject& doomed = StoreProject("/Doomed");
    StoreProject("/Kept");
    const KSRef<KSIncident> incident = &StoreIncident("Crash", doomed);
    Choose(Open(*incident), "project", "/Kept");
    Type(ActiveWindow(), "subject", "Crash, moved");

    ExpectMessage("Deleting Project 'Doomed'", Answer::Yes);
    ExpectMessage("Deleting Incident 'Crash, moved'", Answer::No);
    Open(doomed);
    Trigger(Cmd::Delete);
    EXPECT_EQ(database.Count("Project WHERE Name = '/Doomed'"), 1);
    Open(*incident);
    Trigger(Cmd::Update);
    EXPECT_EQ(Stored("ProjectName = '/Kept' AND Subject = 'Crash, moved'"), 1);

    Choose(Open(*incident), "project", "/Doomed");
    Trigger(Cmd::Update);
    Choose(ActiveWindow(), "project", "/Kept");
    ExpectMessage("Deleting Project 'Doomed'", Answer::Yes);
    ExpectMessage("Deleting Incident 'Crash, moved'", Answer::Yes);
    Open(doomed);
    Trigger(Cmd::Delete);
    EXPECT_EQ(incident, nullptr);
    EXPECT_EQ(database.Count("Incident"), 0);
    EXPECT_EQ(database.Count("Project WHERE Name = '/Doomed'"), 0);
}

TEST_F(Dependents, AnIncidentBeingMovedIsStoredWhereItGoesWhenItsOldTreeIsRenamed)
{
    StoreProject("/Other");
    const struct {
        const char* tree;
        const char* to;
        const char* whileRenamed; ///< Where the rename leaves the stored incident.
        const char* stored;
    } cases[] = {
        {"/A", "/A", "/B/Editor", "/B"},
        {"/C", "/Other", "/Other",
         "/Other"}, // Stored first, or the rename's new stamp would stand in its way.
    };
    for (const auto& c : cases) {
        KSProject& tree = StoreProject(c.tree);
        KSIncident& incident = StoreIncident(c.tree, StoreProject(std::string(c.tree) + "/Editor"));
        Choose(Open(incident), "project", c.to);
        Type(Open(tree), "name", std::string(1, static_cast<char>(c.tree[1] + 1)));
        Trigger(Cmd::Update);
        EXPECT_EQ(Stored("ProjectName = '" + std::string(c.whileRenamed) + "'"), 1) << c.tree;

        Open(incident);
        if (IsEnabled(Cmd::Update))
            Trigger(Cmd::Update);
        EXPECT_EQ(Stored("Subject = '" + std::string(c.tree) + "' AND ProjectName = '" + c.stored + "'"), 1)
            << c.tree;
        EXPECT_EQ(incident.GetState(), 0u) << c.tree;
    }
}

TEST_F(Dependents, ARenameWaitsForTheIncidentBeingMovedOutThatTheUserKeepsBack)
{
    KSProject& other = StoreProject("/Other");
    KSProject& tree = StoreProject("/E");
    KSIncident& incident = StoreIncident("Crash", StoreProject("/E/Editor"));
    Type(Open(other), "name", "Elsewhere");
    Choose(Open(incident), "project", "/Elsewhere");
    Type(Open(tree), "name", "F");

    const struct {
        Answer answer;
        std::vector<std::string> projects;
    } cases[] = {
        {Answer::No, {"/E", "/E/Editor", "/Other"}},
        {Answer::Yes, {"/Elsewhere", "/F", "/F/Editor"}},
    };
    for (const auto& c : cases) {
        ExpectMessage("Project 'Elsewhere' must be updated first", c.answer);
        Trigger(Cmd::Update);
        EXPECT_EQ(database.Rows("SELECT Name FROM Project ORDER BY Name"), c.projects);
    }
    EXPECT_EQ(Stored("ProjectName = '/Elsewhere'"), 1);
    EXPECT_EQ(incident.GetState(), 0u);
}

TEST_F(Dependents, ANewProjectTakesNoPathThatARenamedOneStillHolds)
{
    KSProject& other = StoreProject("/Other");
    Trigger(Cmd::NewProject);
    const std::string first = ui::FromQt(ActiveWindow().windowTitle());
    Trigger(Cmd::Insert);
    Type(ActiveWindow(), "name", "Renamed");
    ExpectMessage("Deleting Project 'Other'", Answer::Yes);
    App().Delete(other);

    Trigger(Cmd::NewProject);
    EXPECT_NE(ui::FromQt(ActiveWindow().windowTitle()), first);
    Trigger(Cmd::Insert);
    EXPECT_EQ(database.Count("Project"), 2);
}

} // namespace
