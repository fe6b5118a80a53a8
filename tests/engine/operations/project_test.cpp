#include "tests/engine/entitytest.h"

namespace {

class ProjectOperations : public EntityTest {
protected:
    /// The rows of all tables, but the triggers, that have this path in a column.
    int CountRowsNaming(const std::string& path)
    {
        return std::ranges::count_if(database.Contents(), [&](const std::string& row) {
            const std::string columns = '|' + row.substr(row.find(' ') + 1) + '|';
            return !row.starts_with("notify") && columns.find('|' + path + '|') != columns.npos;
        });
    }
};
INSTANTIATE_TEST_SUITE_P(, ProjectOperations, BothDatabases(), DatabaseName);

TEST_P(ProjectOperations, GoesThroughItsLifeWithEverySet)
{
    KSProject& other = NewProject("/Other");
    KSAccount& account = NewAccount("O'B");
    TakeTriggers();

    KSProject project;
    project.Name = "/O'Brien";
    project.Description = "Described";
    project.Lead = "ann";
    project.SetAccount(account);
    AddVersion(project, "v1").Description = "First";
    project.AddRelatedProject(other, "Depends On");
    ASSERT_EQ(KEInsertProject(&project, RowAndSets), 0);
    EXPECT_EQ(TakeTriggers(), Texts{"admin|4|1|/O'Brien|/O'Brien"});
    NewIncident("Inside", "/o'brien");
    database.Execute("INSERT INTO Project_Users VALUES ('/O''Brien', 'bob', 'Friday')");

    KSProjectList list;
    ASSERT_EQ(KEFetchProjects(&list, nullptr, " WHERE Lead = 'ANN'", RowAndSets), 0);
    ASSERT_EQ(list.GetCount(), 1U);
    KSProject& fetched = *list.GetAt(0);
    EXPECT_EQ(FieldsOf(fetched), FieldsOf(project));
    EXPECT_EQ(Each(fetched.GetVersions(), &KSVersion::Description), Texts{"First"});
    EXPECT_EQ(Each(fetched.GetVersions(), &KSVersion::ProjectName), Texts{"/O'Brien"});
    EXPECT_EQ(Each(fetched.GetRelatedProjects(), &KSProject::Name), Texts{"/Other"});

    KSAccount itsAccount;
    KSIncidentList itsIncidents;
    KSUserList members;
    KSProjectList related;
    KSRelationList relations;
    ASSERT_EQ(KEFetchProjectAccount(&fetched, &itsAccount, nullptr, FreshWhole), 0);
    ASSERT_EQ(KEFetchProjectIncidents(&fetched, &itsIncidents, nullptr, FreshWhole), 0);
    ASSERT_EQ(KEFetchProjectUsers(&fetched, &members, nullptr, FreshWhole), 0);
    ASSERT_EQ(KEFetchProjectProjects(&fetched, &related, &projects, &relations, FreshWhole), 0);
    EXPECT_EQ(itsAccount.Name, "O'B Ltd");
    EXPECT_EQ(Each(itsIncidents, &KSIncident::Subject), Texts{"Inside"});
    EXPECT_EQ(Each(members, &KSUser::UserID), Texts{"bob"});
    EXPECT_EQ(related.GetAt(0), &other);
    EXPECT_EQ(Each(relations, &KSRelation::Type), Texts{"Depends On"});
    EXPECT_EQ(KEFetchProjectAccount(&other, &itsAccount, nullptr, FreshWhole), KEResult::NotFound);

    other.AddRelatedProject(project, "Related");
    ASSERT_EQ(KEModifyProject(&other, nullptr, KEProjectSet::Projects), 0);
    TakeTriggers();
    AddVersion(fetched, "v2");
    fetched.RemoveAllRelatedProjects();
    ASSERT_EQ(KEModifyProject(&fetched, nullptr, KEFlag::Whole), 0);
    EXPECT_EQ(database.Rows("SELECT * FROM Project_Projects"), Texts{"/Other|/O'Brien|Related"});
    EXPECT_EQ(KEModifyProject(&project, nullptr, KEProjectSet::Account), KEResult::Changed);

    const KSVersion* held = project.GetVersions().GetAt(0);
    ASSERT_EQ(KEFetchProject(&project, nullptr, nullptr, FreshWhole), 0);
    EXPECT_EQ(Each(project.GetVersions(), &KSVersion::VersionName), (Texts{"v1", "v2"}));
    EXPECT_EQ(project.GetVersions().GetAt(0), held);

    ASSERT_EQ(KEDeleteProject(&project, nullptr, KEFlag::Row), 0);
    EXPECT_EQ(database.Rows("SELECT ProjectName FROM Project_Versions"), Texts{"/Other"});
    EXPECT_EQ(database.Count("Project_Projects") + database.Count("Incident"), 0);
    EXPECT_EQ(KEModifyProject(&fetched, nullptr, KEProjectSet::Versions), KEResult::NoRow);
    EXPECT_EQ(TakeTriggers(), (Texts{"admin|4|2|/O'Brien|/O'Brien", "admin|4|3|/O'Brien|/O'Brien"}));
}

TEST_P(ProjectOperations, ARenameMovesEveryRowThatNamesThePath)
{
    KSProject& project = NewProject("/Old");
    KSProject& other = NewProject("/Older");
    project.AddRelatedProject(other, "Related");
    other.AddRelatedProject(project, "Related");
    ASSERT_EQ(KEModifyProject(&project, nullptr, KEProjectSet::Projects), 0);
    ASSERT_EQ(KEModifyProject(&other, nullptr, KEProjectSet::Projects), 0);
    KSIncident& linked = NewIncident("Linked", "/Old");
    KSIncident& elsewhere = NewIncident("Held by someone else", "/Old");
    project.AddIncident(linked);
    AddUser("ann", {{"/Old", 1}});
    database.Execute("INSERT INTO Project_Users VALUES ('/Old', 'ann', NULL)");
    const int rows = CountRowsNaming("/Old");
    ASSERT_EQ(rows, 10);

    project.SetName("Older");
    const auto before = database.Contents();
    EXPECT_EQ(KEModifyProject(&project, nullptr, KEFlag::Row), Reported);
    KEBeginTransaction();
    project.SetName("Undone");
    EXPECT_EQ(KEModifyProject(&project, nullptr, KEFlag::Row), 0);
    KEEndTransaction(1);
    EXPECT_EQ(database.Contents(), before);

    database.Execute("INSERT INTO Project_Users VALUES ('/New', 'ann', 'left by a deleted project')");
    for (const std::string name : {"New", "NEW"}) {
        project.SetName(name);
        ASSERT_EQ(KEModifyProject(&project, nullptr, KEFlag::Row), 0);
        EXPECT_EQ(CountRowsNaming("/" + name), rows) << name;
    }
    EXPECT_EQ(CountRowsNaming("/Old"), 0);
    EXPECT_EQ(KEModifyIncident(&linked, nullptr, KEFlag::Row), 0);
    EXPECT_EQ(KEModifyIncident(&elsewhere, nullptr, KEFlag::Row), KEResult::Changed);
}

TEST_P(ProjectOperations, ARenameGainsNoRights)
{
    KSProject& project = NewProject("/Tools");
    NewProject("/Tools/Editor");
    KSIncident& incident = NewIncident("Keep me", "/Tools/Editor");
    constexpr KSRights mayEdit = Right::Fetch | Right::Modify;
    BecomeRestricted({{"/Tools", PermissionBits(KSGuarded::Project, mayEdit) |
                                     PermissionBits(KSGuarded::Incident, mayEdit)}});

    project.SetPath("/Free");
    KEBeginTransaction();
    ASSERT_EQ(KEModifyProject(&project, nullptr, KEFlag::Row), 0);
    KEEndTransaction(1);
    EXPECT_EQ(KEDeleteIncident(&incident, nullptr, KEFlag::Row), KEResult::NoRight);

    ASSERT_EQ(KEModifyProject(&project, nullptr, KEFlag::Row), 0);
    ASSERT_EQ(KEFetchIncident(&incident, nullptr, nullptr, FreshRow), 0);
    EXPECT_EQ(incident.ProjectName, "/Free/Editor");
    EXPECT_EQ(KEDeleteIncident(&incident, nullptr, KEFlag::Row), KEResult::NoRight);
}

TEST_P(ProjectOperations, AWholeModifyKeepsSetsThatWereNeverRead)
{
    NewProject("/Old");
    KSProject project;
    project.Name = "/Old";
    ASSERT_EQ(KEFetchProject(&project, nullptr, nullptr, FreshRow), 0);
    project.SetName("New");
    AddVersion(project, "v2");
    ASSERT_EQ(KEModifyProject(&project, nullptr, KEFlag::Whole), 0);
    ASSERT_EQ(KEModifyProject(&project, nullptr, KEFlag::Whole), 0);
    EXPECT_EQ(database.Rows("SELECT * FROM Project_Versions ORDER BY 2"), (Texts{"/New|v1|", "/New|v2|"}));
}

TEST_P(ProjectOperations, ADeleteTakesTheRowsOfTheIncidentsThatAreInIt)
{
    KSProject& project = NewProject("/Doomed");
    KSIncident& movedAway = NewIncident("Moved away", "/Doomed");
    KSIncident& movedIn = NewIncident("Moved in", "/Safe");
    std::swap(movedAway.ProjectName, movedIn.ProjectName);
    movedAway.AddRelatedIncident(movedIn, "Related");
    movedIn.AddContact(NewContact("Caller"));
    movedIn.GetSources().AddNew().Name = "$/a";
    ASSERT_EQ(KEModifyIncident(&movedAway, nullptr, RowAndSets), 0);
    ASSERT_EQ(KEModifyIncident(&movedIn, nullptr, RowAndSets), 0);
    database.Execute("INSERT INTO Incident_Users VALUES (2, 'ann', NULL)");

    ASSERT_EQ(KEDeleteProject(&project, nullptr, KEFlag::Row), 0);

    EXPECT_EQ(database.Rows("SELECT Subject FROM Incident"), Texts{"Moved away"});
    EXPECT_EQ(database.Rows("SELECT IncidentID, ProjectName FROM Incident_History ORDER BY Entry"),
              (Texts{"1|/Doomed", "1|/Safe"}));
    for (const char* table :
         {"Incident_Incidents", "Incident_Contacts", "Incident_Sources", "Incident_Users"})
        EXPECT_EQ(database.Count(table), 0) << table;
}

TEST_P(ProjectOperations, RightsCountOnTheStoredProjectAndItsIncidents)
{
    KSProject& secret = NewProject("/Secret");
    KSProject& empty = NewProject("/Own/Empty");
    KSProject& busy = NewProject("/Own/Busy");
    NewIncident("Not mine to touch", "/Own/Busy");
    BecomeRestricted({{"/Own", PermissionBits(KSGuarded::Project, Right::All)}, {"/Secret", 0}});

    KSProjectList visible;
    ASSERT_EQ(KEFetchProjects(&visible, nullptr, " ORDER BY Name", KEFlag::Row), 0);
    EXPECT_EQ(Each(visible, &KSProject::Name), (Texts{"/Own/Busy", "/Own/Empty"}));

    const auto before = database.Contents();
    secret.SetPath("/Own/Stolen");
    EXPECT_EQ(KEModifyProject(&secret, nullptr, KEFlag::Row), KEResult::NoRight);
    EXPECT_EQ(KEDeleteProject(&busy, nullptr, KEFlag::Row), KEResult::NoRight);
    busy.SetName("Renamed");
    EXPECT_EQ(KEModifyProject(&busy, nullptr, KEFlag::Row), KEResult::NoRight);
    EXPECT_EQ(database.Contents(), before);
    EXPECT_EQ(KEDeleteProject(&empty, nullptr, KEFlag::Row), 0);
}

} // namespace
