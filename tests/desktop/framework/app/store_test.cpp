#include "tests/desktop/framework/app/operationstest.h"

#include "tests/support/childprocess.h"

namespace {

class Storing : public OperationsTest, public testing::WithParamInterface<DatabaseKind> {
protected:
    Storing() : OperationsTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, Storing, testing::Values(DatabaseKind::SQLite, DatabaseKind::PostgreSQL),
                         [](const auto& one) { return NameOf(one.param); });

TEST_P(Storing, EveryEntityIsInsertedModifiedRefreshedAndDeleted)
{
    KSReport& report = NewReport();
    report.Name = "Mine";
    report.FileName = "mine.rpt";
    ASSERT_TRUE(app.Insert(report));
    KSProject& project = StoreProject("/Tools");
    KSIncident& incident = StoreIncident("Crash", project);
    KSContact& contact = StoreContact("Ann", "O'Brien");
    KSAccount& account = StoreAccount("ACME", "Acme");

    const struct {
        KSRecord& record;
        std::string& field;
        std::string rows;
    } cases[] = {
        {incident, incident.Subject, "Incident WHERE Subject"},
        {project, project.Description, "Project WHERE Description"},
        {contact, contact.City, "Contact WHERE City"},
        {account, account.Name, "Account WHERE Name"},
        {report, report.FileName, "Report WHERE FileName"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        const KSEntity entity = KSEntityOf(c.record);
        EXPECT_EQ(c.record.GetState(), 0U);
        TakeHints();
        EXPECT_TRUE(app.Modify(c.record));
        EXPECT_THAT(TakeHints(), IsEmpty());

        Edit(c.record, c.field, "changed");
        EXPECT_TRUE(app.Modify(c.record));
        EXPECT_EQ(database.Count(c.rows + " = 'changed'"), 1);
        EXPECT_THAT(TakeHints(), ElementsAre(Heard{KSUpdate::Modified, entity, RecordBit::Row}));

        c.field = "stale";
        EXPECT_TRUE(app.Refresh(c.record));
        EXPECT_EQ(c.field, "changed");

        const KSRef<KSRecord> held(&c.record);
        ExpectMessage("permanent loss", Answer::Yes);
        EXPECT_TRUE(app.Delete(c.record));
        EXPECT_EQ(held, nullptr);
        EXPECT_EQ(database.Count(c.rows + " = 'changed'"), 0);
    }
}

TEST_P(Storing, WhenAnotherProcessSavedFirstTheEditsStayInTheRecord)
{
    KSIncident& incident = StoreIncident("Crash", StoreProject("/Tools"));
    const auto writer = std::filesystem::read_symlink("/proc/self/exe").replace_filename("otherwriter");
    ChildProcess colleague({writer, database.Name(), TestDatabase::Administrator, TestDatabase::Password,
                            std::to_string(incident.IncidentID), "Theirs"});
    ASSERT_EQ(colleague.Wait(), 0) << colleague.Output();

    Edit(incident, incident.Subject, "Mine");
    const KSTime changed = incident.ChangeDate = 1000;
    ExpectMessage("Data has changed and must be refreshed before changes can be made.");
    EXPECT_FALSE(app.Modify(incident));
    EXPECT_EQ(incident.Subject, "Mine");
    EXPECT_EQ(incident.GetState(), RecordBit::Row);
    EXPECT_EQ(incident.ChangeDate, changed);
    EXPECT_EQ(database.Value("SELECT Subject FROM Incident"), "Theirs");

    ExpectMessage("Refreshing Incident '1' will cause you to lose your changes", Answer::Cancel);
    EXPECT_FALSE(app.Refresh(incident));
    EXPECT_EQ(incident.Subject, "Mine");
    ExpectMessage("lose your changes", Answer::No);
    EXPECT_TRUE(app.Refresh(incident));
    EXPECT_EQ(incident.Subject, "Theirs");
    EXPECT_EQ(incident.GetState(), 0U);
}

using StoringAsks = OperationsTest;

TEST_F(StoringAsks, AboutTheFirstRequiredFieldAndStoresNothingWhateverTheAnswer)
{
    const struct {
        KSEntity entity;
        const char* detail;
    } cases[] = {
        {KSEntity::Account, "Account 'admin' requires an Account name."},
        {KSEntity::Contact, "Contact '<Unknown>' requires a first name."},
        {KSEntity::Incident, "Incident '<Unknown>' requires a Project."},
        {KSEntity::Group, "requires a Group name."},
        {KSEntity::User, "requires a UserID."},
        {KSEntity::Report, "requires a Report name."},
    };
    const auto before = database.Contents();
    for (const auto& c : cases) {
        KSRecord& record = NewRecord(c.entity);
        for (const Answer answer : {Answer::Yes, Answer::No, Answer::Cancel}) {
            ExpectMessage(c.detail, answer);
            EXPECT_EQ(app.Insert(record), answer == Answer::No) << c.detail;
        }
    }
    EXPECT_EQ(database.Contents(), before);
}

TEST_F(StoringAsks, ToStoreTheProjectFirst)
{
    KSProject& project = NewProject();
    KSIncident& incident = NewIncident();
    incident.Subject = "Crash";
    ExpectMessage("Refreshing Project 'Project #0'", Answer::Cancel);
    EXPECT_FALSE(app.Insert(incident));
    ExpectMessage("Refreshing Project 'Project #0'", Answer::Yes);
    EXPECT_TRUE(app.Insert(incident));
    EXPECT_EQ(database.Value("SELECT ProjectName, VersionName, AssignID FROM Incident"),
              "/Project #0|1.0|admin");
    EXPECT_EQ(database.Count("Project_Versions"), 1);

    Edit(project, project.Description, "Unsaved");
    Edit(incident, incident.Status, "Closed");
    incident.SetState(KSIncident::Part::History);
    TakeHints();
    ExpectMessage("must be updated first", Answer::No);
    EXPECT_TRUE(app.Modify(incident));
    EXPECT_THAT(TakeHints(), ElementsAre(Heard{KSUpdate::Modified, KSEntity::Incident,
                                               RecordBit::Row | KSIncident::Part::History}));
    EXPECT_EQ(project.GetState(), RecordBit::Row);

    EXPECT_TRUE(app.Fetch(incident, KEIncidentSet::History));
    EXPECT_EQ(incident.GetHistoryRecords().GetCount(), 2U);
}

TEST_F(StoringAsks, BeforeTheProgramEndsAndCancelKeepsTheRest)
{
    KSContact& contact = StoreContact("Ann", "Lee");
    KSAccount& account = StoreAccount("ACME", "Acme");
    Edit(contact, contact.City, "Oslo");
    Edit(account, account.Name, "Acme Ltd");
    NewIncident(); // Nothing was entered, so nothing is lost.

    ExpectMessage("Contact 'Ann Lee' has changed", Answer::Cancel);
    EXPECT_FALSE(app.SaveAllModified());
    EXPECT_EQ(database.Value("SELECT Name FROM Account"), "Acme");
    EXPECT_EQ(app.Settings().Prompts, KSPrompt::Standard);

    ExpectMessage("Contact 'Ann Lee' has changed", Answer::YesAll);
    EXPECT_TRUE(app.SaveAllModified());
    EXPECT_EQ(database.Value("SELECT City, Name FROM Contact, Account"), "Oslo|Acme Ltd");
}

} // namespace
