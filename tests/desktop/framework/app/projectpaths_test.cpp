#include "desktop/framework/operations/projectpaths.h"

#include "tests/desktop/framework/app/operationstest.h"

namespace {

/// /A/B with an incident and the child D, which has one too; of those only the projects /A, /A/B and /AB are
/// cached.
class ProjectPaths : public OperationsTest {
protected:
    ProjectPaths()
    {
        StoreProject("/A");
        StoreProject("/AB");
        StoreIncident("In B", StoreProject("/A/B"));
        StoreIncident("In D", StoreProject("/A/B/D"));
        database.Execute(
            "INSERT INTO Project_Security (UserID, ProjectName, GroupID) VALUES ('ann', '/A/B/D', 'g')");
        ForgetRecords();
        app.FetchAll(KSEntity::Project, cache.Projects, "WHERE Name <> '/A/B/D'", KSFetch::Rows);
    }

    KSProject& Project(const char* path) const { return *cache.Projects.FindByName(path); }

    void ExpectStoredAt(const std::string& path)
    {
        const auto both = ElementsAre(path, path + "/D");
        EXPECT_THAT(database.Rows("SELECT ProjectName FROM Incident ORDER BY IncidentID"), both);
        for (const char* table : {"Project WHERE Name", "Project_Versions WHERE ProjectName"})
            EXPECT_EQ(database.Count(table + (" IN ('" + path + "', '" + path + "/D')")), 2) << table;
        EXPECT_EQ(database.Count("Project"), 4);
        EXPECT_EQ(database.Value("SELECT ProjectName FROM Project_Security"), path + "/D");
    }
};

TEST_F(ProjectPaths, StoringARenameTakesAlongWhatIsNotCached)
{
    KSRenameProject(Project("/A/B"), "C");
    ASSERT_TRUE(app.Modify(Project("/A/C")));
    ExpectStoredAt("/A/C");
}

TEST_F(ProjectPaths, AfterAMoveTheCachedRecordsAreInStep)
{
    FetchAll(KSEntity::Project);
    FetchAll(KSEntity::Incident);
    KSIncident& incident = *Project("/A/B/D").GetIncidents().GetAt(0);
    ASSERT_TRUE(KSMoveProject(Project("/A/B"), nullptr));
    EXPECT_NE(Project("/B/D").GetState(), 0U);

    Edit(incident, incident.Subject, "Edited");
    ExpectMessage("Project 'D' must be updated first", Answer::Yes);
    ExpectMessage("Project 'B' must be updated first", Answer::Yes);
    ASSERT_TRUE(app.Modify(incident));
    ExpectStoredAt("/B");
    EXPECT_EQ(database.Count("Incident WHERE Subject = 'Edited'"), 1);
    EXPECT_TRUE(app.SaveAllModified()); // Nothing is left to ask about.
}

TEST_F(ProjectPaths, RecordsFetchedBeforeTheRenameIsStoredFollowIt)
{
    KSRenameProject(Project("/A/B"), "C");
    FetchAll(KSEntity::Project);
    FetchAll(KSEntity::Incident);
    EXPECT_EQ(cache.Projects.GetCount(), 4U);

    ASSERT_TRUE(app.Modify(Project("/A/C")));
    ASSERT_EQ(Project("/A/C").GetChildren().GetCount(), 1U);
    for (KSIncident& incident : cache.Incidents) {
        EXPECT_NE(incident.GetProject(), nullptr);
        Edit(incident, incident.Subject, "Edited");
        EXPECT_TRUE(app.Modify(incident));
    }
    ExpectStoredAt("/A/C");
}

TEST_F(ProjectPaths, RefreshingUndoesARenameForTheWholeSubtree)
{
    KSRenameProject(Project("/A"), "Z");
    ExpectMessage("lose your changes", Answer::No);
    ASSERT_TRUE(app.Refresh(Project("/Z")));
    ASSERT_NE(cache.Projects.FindByName("/A/B"), nullptr);
    EXPECT_TRUE(app.SaveAllModified());
    ExpectStoredAt("/A/B");
}

TEST_F(ProjectPaths, AProjectMayMoveUnderALongerNameButNotUnderItsChild)
{
    ExpectMessage("Project '/A' can not be moved directly to a child Project.");
    EXPECT_FALSE(KSMoveProject(Project("/A"), &Project("/A/B")));
    ASSERT_TRUE(KSMoveProject(Project("/A"), &Project("/AB")));
    ASSERT_TRUE(app.Modify(Project("/AB/A")));
    ExpectStoredAt("/AB/A/B");
}

} // namespace
