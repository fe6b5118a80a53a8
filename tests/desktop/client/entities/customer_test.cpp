// The windows of accounts and contacts.
#include "tests/desktop/client/entities/entitywindowtest.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest/qtestkeyboard.h>

namespace {

using AccountWindow = EntityWindowTest;
using ContactWindow = EntityWindowTest;

template <class List>
auto& Fetched(KSEntity entity, List& list)
{
    App().FetchAll(entity, list, {}, KSFetch::Rows);
    if (list.IsEmpty())
        throw std::runtime_error("No such record is stored");
    return *list.GetAt(0);
}

KSAccount& FirstAccount()
{
    return Fetched(KSEntity::Account, App().Cache().Accounts);
}

KSContact& FirstContact()
{
    return Fetched(KSEntity::Contact, App().Cache().Contacts);
}

KSIncident& FirstIncident()
{
    return Fetched(KSEntity::Incident, App().Cache().Incidents);
}

TEST_F(AccountWindow, ContactsAndProjectsShowFromBothSidesBeforeAndAfterARestart)
{
    StoreContact("Ann", "Lee");
    StoreProject("/A");
    ForgetRecords();

    Trigger(Cmd::NewAccount);
    EXPECT_EQ(Title(), "Account - <Unknown>");
    Type(ActiveWindow(), "name", "Acme Tools");
    Type(ActiveWindow(), "code", "ACME");
    Type(ActiveWindow(), "text", "Since 1998");
    Screenshot(Frame(), "account-description");
    ExpectMessage("Do you want to fetch all Contacts?", Answer::Yes);
    ExpectDialog("Contacts", [](QDialog& dialog) { DoubleClickRow(dialog, "records", 0); });
    Trigger(Cmd::AttachContacts);
    Trigger(Cmd::Insert);
    Screenshot(Frame(), "account-contacts");
    ExpectMessage("Do you want to fetch all Projects?", Answer::Yes);
    ExpectPick("Projects", {"/A"});
    Trigger(Cmd::AttachProjects);
    EXPECT_EQ(Title(), "Account - Acme Tools"); // It is the project that has changed.

    const auto expectLinked = [] {
        EXPECT_EQ(TextOf(Open(Project("/A"), "Account"), "accountName"), "Acme Tools");
        ASSERT_TRUE(App().Fetch(FirstContact(), KEContactSet::Accounts));
        EXPECT_TRUE(FirstContact().GetAccounts().FindByName("ACME"));
        EXPECT_EQ(ItemsOf(Open(FirstAccount(), "Contacts"), "related").size(), 1U);
        EXPECT_THAT(ItemsOf(Open(FirstAccount(), "Projects"), "related"),
                    ElementsAre(testing::StartsWith("/A")));
    };
    expectLinked();
    RestartStoringAll();
    expectLinked();

    for (const char* tab : {"Contacts", "Projects"}) {
        SelectRows(Open(FirstAccount(), tab), "related", {0});
        Click(ActiveWindow(), "detach");
    }
    RestartStoringAll();
    EXPECT_EQ(database.Count("Account_Contacts"), 0);
    EXPECT_EQ(database.Count("Project WHERE AccountCode IS NULL"), 1);
    EXPECT_EQ(database.Value("SELECT Code, UserID, Description FROM Account"), "ACME|admin|Since 1998");
}

TEST_F(AccountWindow, AttachingKeepsTheContactsThatWereNotFetchedYet)
{
    StoreAccount("ACME", "Acme Tools");
    StoreContact("Ann", "Lee");
    database.Execute("INSERT INTO Account_Contacts SELECT 'ACME', ContactID FROM Contact");
    StoreContact("Bob", "Ray");
    ForgetRecords();
    FetchAll(KSEntity::Contact);

    Open(FirstAccount());
    ExpectDialog("Contacts", [](QDialog& dialog) {
        EXPECT_EQ(ItemsOf(dialog, "records").size(), 1U);
        DoubleClickRow(dialog, "records", 0);
    });
    Trigger(Cmd::AttachContacts);
    Trigger(Cmd::Update);
    EXPECT_EQ(database.Count("Account_Contacts"), 2);
}

TEST_F(AccountWindow, TheCodeTakesItsProjectsAlongUntilTheAccountIsStored)
{
    StoreAccount("BOLT", "Bolt Works");
    StoreProject("/A");
    Trigger(Cmd::NewAccount);
    QWidget& window = ActiveWindow();
    Type(window, "name", "Acme Tools");
    ExpectMessage("requires an Account code");
    Trigger(Cmd::AttachProjects);

    Type(window, "code", "TYPO");
    ExpectPick("Projects", {"/A"});
    Trigger(Cmd::AttachProjects);
    Type(window, "code", "bolt");
    ExpectMessage("an account with the code 'bolt' already");
    Trigger(Cmd::Insert);

    Type(window, "code", std::string(40, 'c'));
    EXPECT_EQ(TextOf(Frame(), "statusText"), "Account Code holds at most 32 characters");
    Trigger(Cmd::Insert);
    EXPECT_TRUE(Find<QLineEdit>(window, "code").isReadOnly());
    RestartStoringAll();
    EXPECT_EQ(database.Value("SELECT Account.Name FROM Account JOIN Project ON AccountCode = Code"),
              "Acme Tools");
}

TEST_F(ContactWindow, EachBoxReachesItsColumnAndIsCutToIt)
{
    const struct {
        const char* tab;
        const char* box;
        const char* column;
        const char* name;
        std::size_t limit;
    } boxes[] = {
        {"Communication", "first", "FirstName", "First Name", 32},
        {"Communication", "last", "LastName", "Last Name", 32},
        {"Communication", "primary", "PrimaryPhone", "Primary Phone Number", 30},
        {"Communication", "secondary", "SecondaryPhone", "Secondary Phone Number", 30},
        {"Communication", "pager", "Pager", "Pager Number", 30},
        {"Communication", "fax", "FaxNumber", "Fax Number", 30},
        {"Communication", "email", "Email", "Email Address", 128},
        {"Address", "title", "Title", "Title", 32},
        {"Address", "department", "Department", "Department", 64},
        {"Address", "company", "Company", "Company", 64},
        {"Address", "address", "Address", "Address", 64},
        {"Address", "city", "City", "City", 32},
        {"Address", "state", "State", "State", 5},
        {"Address", "zip", "Zip", "ZIP Code", 20},
        {"Address", "country", "Country", "Country", 32},
    };
    QWidget& window = Open(StoreContact("Ann", "Lee"));
    EXPECT_FALSE(Find(window, "serial").isEnabled());
    char letter = 'a';
    for (const auto& b : boxes) {
        Choose(window, "tabs", b.tab);
        Type(window, b.box, std::string(b.limit + 1, ++letter));
        EXPECT_EQ(TextOf(Frame(), "statusText"), std::string("Contact ") + b.name + " holds at most " +
                                                     std::to_string(b.limit) + " characters");
        Trigger(Cmd::Update);
        EXPECT_EQ(database.Value(std::string("SELECT ") + b.column + " FROM Contact"),
                  std::string(b.limit, letter));
    }
    Screenshot(Frame(), "contact-address");
}

TEST_F(ContactWindow, TheDescriptionOffersANoteHeaderOnlyWhenItOpens)
{
    const auto headers = [](const std::string& text) {
        std::size_t count = 0;
        for (std::size_t at = text.find("FROM:"); at != std::string::npos; at = text.find("FROM:", at + 1))
            ++count;
        return count;
    };
    KSContact& contact = StoreContact("Ann", "Lee");
    QWidget& window = Open(contact, "Description");
    QTest::keyClicks(&Find<QPlainTextEdit>(window, "text"), "Called back");
    Trigger(Cmd::Update);
    EXPECT_EQ(headers(database.Value("SELECT Description FROM Contact")), 1u);
    EXPECT_EQ(headers(TextOf(window, "text")), 1u);
    EXPECT_THAT(TextOf(window, "text"), testing::EndsWith("Called back"));
    Screenshot(Frame(), "contact-description-stored");

    Trigger(Cmd::Close);
    EXPECT_EQ(headers(TextOf(Open(contact, "Description"), "text")), 2u);
}

TEST_F(ContactWindow, IncidentsShowFromBothSidesBeforeAndAfterARestart)
{
    StoreIncident("Printer on fire", StoreProject("/A"));
    StoreContact("Bob", "Ray");
    database.Execute("INSERT INTO Incident_Contacts SELECT IncidentID, ContactID FROM Incident, Contact");
    ForgetRecords();

    Trigger(Cmd::NewContact);
    QWidget& window = ActiveWindow();
    Type(window, "first", "Ann");
    EXPECT_EQ(Title(), "Contact - Ann*");
    Type(window, "last", "Lee");
    Choose(window, "type", ItemsOf(window, "type").back());
    Screenshot(Frame(), "contact-communication");
    Choose(window, "tabs", "Description");
    EXPECT_THAT(TextOf(window, "text"), testing::StartsWith("FROM:admin"));
    ExpectMessage("Do you want to fetch all Incidents?", Answer::Yes);
    ExpectPick("Incidents", {"Printer on fire"}, SubjectColumn);
    Trigger(Cmd::AttachIncidents);

    const auto ann = []() -> KSContact& {
        FetchAll(KSEntity::Contact);
        return *App().Cache().Contacts.FindText("Lee");
    };
    const auto expectLinked = [&] {
        EXPECT_EQ(ItemsOf(Open(ann(), "Incidents"), "related").size(), 1U);
        SelectRows(ActiveWindow(), "related", {0});
        Trigger(Cmd::LaunchIncidents);
        Choose(ActiveWindow(), "tabs", "Contacts");
        EXPECT_EQ(ItemsOf(ActiveWindow(), "related").size(), 2U);
    };
    expectLinked();

    // The incident cannot name a contact that has no number yet.
    ExpectMessage("Contact 'Ann Lee' has not been inserted.", Answer::Yes);
    Trigger(Cmd::Update);
    Restart();
    expectLinked();

    SelectRows(Open(ann(), "Incidents"), "related", {0});
    Trigger(Cmd::DetachIncidents);
    RestartStoringAll();
    EXPECT_EQ(ItemsOf(Open(FirstIncident(), "Contacts"), "related").size(), 1U);
    EXPECT_EQ(ann().Description, "");
}

TEST_F(AccountWindow, ACodeThatOnlyTheDataSourceHoldsIsRefusedSoThatItsProjectsStayWithIt)
{
    StoreAccount("BOLT", "Bolt Works");
    StoreProject("/A");
    database.Execute("UPDATE Project SET AccountCode = 'BOLT'");
    ForgetRecords();
    FetchAll(KSEntity::Project);
    Trigger(Cmd::NewAccount);
    QWidget& window = ActiveWindow();
    Type(window, "name", "Acme Tools");
    Type(window, "code", "BOLT");
    ExpectMessage("an account with the code 'BOLT' already");
    Trigger(Cmd::Insert);
    EXPECT_EQ(database.Count("Account"), 1);

    Type(window, "code", "ACME");
    Trigger(Cmd::Insert);
    FetchAll(KSEntity::Account);
    std::vector<std::string> projects;
    for (const KSAccount& account : App().Cache().Accounts) {
        for (const KSProject& project : account.GetProjects())
            projects.push_back(account.Code + project.Name);
    }
    EXPECT_THAT(projects, ElementsAre("BOLT/A"));
    EXPECT_THAT(database.Rows("SELECT Code, Name FROM Account"),
                UnorderedElementsAre("ACME|Acme Tools", "BOLT|Bolt Works"));
}

} // namespace
