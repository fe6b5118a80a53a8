#include "tests/desktop/framework/app/operationstest.h"

#include "platform/core/text.h"

namespace {

/// An incident with two contacts, all stored, and nothing in the cache.
class Fetching : public OperationsTest {
protected:
    Fetching()
    {
        KSIncident& incident = StoreIncident("Crash", StoreProject("/Tools"));
        incident.AddContact(StoreContact("Ann", "Lee"));
        incident.AddContact(StoreContact("Bob", "Ray"));
        incident.SetState(KSIncident::Part::Contacts);
        app.Modify(incident);
        ForgetRecords();
    }

    KSIncident& FetchIncident()
    {
        FetchAll(KSEntity::Incident);
        return *cache.Incidents.GetAt(0);
    }
};

TEST_F(Fetching, RecordsAreLinkedWhicheverComesFirst)
{
    KSProject& child = StoreProject("/Tools/Editor");
    child.SetAccount(StoreAccount("ACME", "Acme"));
    child.SetState(KSProject::Part::Account);
    ASSERT_TRUE(app.Modify(child));
    ForgetRecords();

    KSIncident& incident = FetchIncident();
    KSRecordList found;
    ASSERT_TRUE(app.FetchAll(KSEntity::Project, found, "WHERE Name = '/Tools/Editor'", KSFetch::Rows));
    ASSERT_EQ(found.GetCount(), 1U);
    FetchAll(KSEntity::Project);
    FetchAll(KSEntity::Account);

    const KSProject* editor = cache.Projects.FindByName("/Tools/Editor");
    ASSERT_EQ(editor, found.GetAt(0));
    ASSERT_NE(incident.GetVersion(), nullptr);
    EXPECT_EQ(editor->GetParent(), incident.GetProject());
    EXPECT_EQ(editor->GetAccount(), cache.Accounts.GetAt(0));
}

TEST_F(Fetching, ASetIsReadBeforeItIsChangedSoThatSavingKeepsItsLinks)
{
    KSIncident& incident = FetchIncident();
    ASSERT_TRUE(app.FetchParts(incident, KSIncident::Part::Contacts));
    incident.RemoveContact(*cache.Contacts.GetAt(0));
    incident.AddContact(StoreContact("Cy", "New"));
    incident.SetState(KSIncident::Part::Contacts);
    ASSERT_TRUE(app.FetchParts(incident, KSIncident::Part::Contacts));

    // Reading from the other side undoes neither change.
    for (KSContact& contact : cache.Contacts)
        ASSERT_TRUE(app.Refresh(contact));
    ASSERT_TRUE(app.Modify(incident));
    EXPECT_THAT(database.Rows("SELECT ContactID FROM Incident_Contacts ORDER BY 1"), ElementsAre("2", "3"));
}

TEST_F(Fetching, UnsavedChangesToARelatedRecordSurvive)
{
    FetchAll(KSEntity::Contact);
    KSContact& contact = *cache.Contacts.GetAt(0);
    Edit(contact, contact.City, "Oslo");

    KSIncident& incident = FetchIncident();
    ASSERT_TRUE(app.Refresh(incident));
    EXPECT_TRUE(incident.GetContacts().Contains(contact));
    EXPECT_EQ(contact.City, "Oslo");
    EXPECT_EQ(contact.GetState(), RecordBit::Row);
}

TEST_F(Fetching, ARowThatSomeoneElseChangedHasItsSetsReadAgain)
{
    KSIncident& incident = FetchIncident();
    ASSERT_TRUE(app.Fetch(incident, KEIncidentSet::Contacts));
    database.Execute("DELETE FROM Incident_Contacts WHERE ContactID = 1");
    ASSERT_TRUE(app.Fetch(FetchIncident(), KEIncidentSet::Contacts));
    EXPECT_EQ(incident.GetContacts().GetCount(), 2U);

    database.Execute("UPDATE Incident SET ts = ?", {core::Format("%016d", incident.Stamp + 1)});
    ASSERT_TRUE(app.Fetch(FetchIncident(), KEIncidentSet::Contacts));
    EXPECT_EQ(incident.GetContacts().GetCount(), 1U);
}

TEST_F(Fetching, AFailureIsShownOnceAndLeavesSetAndCacheAlone)
{
    KSIncident& incident = FetchIncident();
    ASSERT_TRUE(app.Refresh(incident));
    database.Execute("DROP TABLE Incident_Contacts");

    ExpectMessage("The data source holds no Korvane database.");
    EXPECT_FALSE(app.Refresh(incident));
    EXPECT_EQ(incident.GetContacts().GetCount(), 2U);

    ExpectMessage("no such column");
    EXPECT_FALSE(app.FetchAll(KSEntity::Contact, cache.Contacts, "WHERE Shoe = 1", KSFetch::Rows));
    EXPECT_EQ(cache.Contacts.GetCount(), 2U);
}

TEST_F(Fetching, TheDetailPreferenceReadsEveryPart)
{
    app.Settings().Prompts |= KSPrompt::FetchDetail;
    const KSIncident& incident = FetchIncident();
    EXPECT_EQ(incident.GetContacts().GetCount(), 2U);
    EXPECT_EQ(incident.GetHistoryRecords().GetCount(), 1U);
}

TEST_F(Fetching, AUsersEntriesAreLinkedToTheCachedGroupsAndProjects)
{
    KSGroup& group = StoreGroup("Testers");
    FetchAll(KSEntity::Project);
    database.AddUser("ann");
    database.Execute(
        "INSERT INTO Project_Security (UserID, ProjectName, GroupID) VALUES ('ann', '/Tools', 'Testers')");

    for (int time = 0; time < 2; ++time)
        ASSERT_TRUE(app.FetchAll(KSEntity::User, cache.Users, {}, KSFetch::Rows | KEUserSet::Security));
    EXPECT_EQ(cache.Users.GetCount(), 2U);
    const KSSecurityList& entries = cache.Users.FindByName("ann")->GetSecurity();
    ASSERT_EQ(entries.GetCount(), 1U);
    EXPECT_EQ(entries.GetAt(0)->Group, &group);
    EXPECT_EQ(entries.GetAt(0)->Project, cache.Projects.GetAt(0));
}

TEST_F(Fetching, AQueryStoresChangesFirstAndBorrowsATitle)
{
    FetchAll(KSEntity::Contact);
    KSContact& contact = *cache.Contacts.GetAt(1);
    Edit(contact, contact.City, "Oslo");
    app.Settings().Templates.Add(std::make_shared<KSQuery>("Everybody", KSQueryKind::Contacts));

    const auto query = std::make_shared<KSQuery>("", KSQueryKind::Contacts);
    query->Where = "WHERE City = \"Oslo\"";
    KSRecordList results;
    TakeHints();
    ASSERT_TRUE(app.RunQuery(query, &results));
    ASSERT_EQ(results.GetCount(), 1U);
    EXPECT_EQ(results.GetAt(0), &contact);
    EXPECT_EQ(TakeHints().back(), (Heard{KSUpdate::Fetched, KSEntity::Contact, RecordBit::Row}));

    query->Where.clear();
    EXPECT_TRUE(app.RunQuery(query, nullptr));
    EXPECT_EQ(app.Settings().LastQueryTitle, "Everybody");
    EXPECT_FALSE(app.RunQuery(std::make_shared<KSQuery>(), nullptr));
}

} // namespace
