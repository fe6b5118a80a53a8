#include "tests/engine/entitytest.h"

namespace {

using CustomerOperations = EntityTest;
INSTANTIATE_TEST_SUITE_P(, CustomerOperations, BothDatabases(), DatabaseName);

TEST_P(CustomerOperations, AnAccountGoesThroughItsLifeAndKeepsItsProjects)
{
    KSContact& first = NewContact("First");
    KSContact& second = NewContact("Second");
    KSProject& project = NewProject("/Bespoke");
    project.AccountCode = "O'B";
    ASSERT_EQ(KEModifyProject(&project, nullptr, KEProjectSet::Account), 0);
    TakeTriggers();

    KSAccount account;
    account.Code = "O'B";
    account.Name = "O'Brien & Sons";
    account.UserID = "ann";
    account.Description = "Pays late";
    account.Rate = 123456789.012345;
    account.AddContact(first);
    account.AddContact(account.Keep(CopyOf(first)));
    ASSERT_EQ(KEInsertAccount(&account, RowAndSets), 0);

    KSAccount fetched;
    fetched.Code = "o'b";
    EXPECT_EQ(KEInsertAccount(&fetched, KEFlag::Row), Reported);
    ASSERT_EQ(KEFetchAccount(&fetched, nullptr, nullptr, FreshWhole), 0);
    EXPECT_EQ(FieldsOf(fetched), FieldsOf(account));
    EXPECT_EQ(Each(fetched.GetContacts(), &KSContact::LastName), Texts{"First"});

    fetched.Name = "Renamed";
    fetched.RemoveAllContacts();
    fetched.AddContact(second);
    ASSERT_EQ(KEModifyAccount(&fetched, nullptr, RowAndSets), 0);
    EXPECT_EQ(KEModifyAccount(&account, nullptr, KEFlag::Row), KEResult::Changed);
    KSContactList itsContacts;
    KSProjectList itsProjects;
    ASSERT_EQ(KEFetchAccountContacts(&fetched, &itsContacts, nullptr, KEAccountSet::Contacts), 0);
    ASSERT_EQ(KEFetchAccountProjects(&fetched, &itsProjects, nullptr, KEAccountSet::Projects), 0);
    EXPECT_EQ(Each(itsContacts, &KSContact::LastName), Texts{"Second"});
    EXPECT_EQ(Each(itsProjects, &KSProject::Name), Texts{"/Bespoke"});

    ASSERT_EQ(KEDeleteAccount(&fetched, nullptr, KEFlag::Row), 0);
    EXPECT_EQ(KEFetchAccount(&fetched, nullptr, nullptr, FreshRow), KEResult::NotFound);
    EXPECT_EQ(database.Count("Project WHERE AccountCode IS NULL"), 1);
    EXPECT_EQ(database.Count("Account_Contacts"), 0);
    EXPECT_EQ(database.Count("Contact"), 2);
    EXPECT_EQ(TakeTriggers(),
              (Texts{"admin|1|1|O'B|O'Brien & Sons", "admin|1|2|O'B|Renamed", "admin|1|3|O'B|Renamed"}));
}

TEST_P(CustomerOperations, AnAccountsLinksFollowItsNewCode)
{
    NewAccount("OLD");
    database.Execute("INSERT INTO Account_Contacts VALUES ('OLD', 1)");
    database.Execute("INSERT INTO Project (Name, AccountCode) VALUES ('/P', 'OLD')");
    KSAccount account;
    account.Code = "NEW";
    ASSERT_EQ(KEModifyAccount(&account, " WHERE Code = 'OLD'", KEFlag::Row), 0);
    EXPECT_EQ(database.Rows(
                  "SELECT Project.AccountCode, Account_Contacts.AccountCode FROM Project, Account_Contacts"),
              Texts{"NEW|NEW"});
}

TEST_P(CustomerOperations, AContactGoesThroughItsLife)
{
    KSContact contact;
    const std::pair<std::string KSContact::*, std::size_t> widths[] = {
        {&KSContact::FirstName, 32},      {&KSContact::LastName, 32},   {&KSContact::Address, 64},
        {&KSContact::City, 32},           {&KSContact::State, 5},       {&KSContact::Zip, 20},
        {&KSContact::Region, 10},         {&KSContact::Country, 32},    {&KSContact::Company, 64},
        {&KSContact::Department, 64},     {&KSContact::Title, 32},      {&KSContact::PrimaryPhone, 30},
        {&KSContact::SecondaryPhone, 30}, {&KSContact::Pager, 30},      {&KSContact::FaxNumber, 30},
        {&KSContact::Email, 128},         {&KSContact::ContactType, 32}};
    char letter = 'a';
    for (const auto& [field, width] : widths) {
        contact.*field = "é" + std::string(width, letter++);
        EXPECT_EQ(KEInsertContact(&contact, KEFlag::Row), Reported) << contact.*field;
        EXPECT_EQ(contact.ContactID, NullInt);
        (contact.*field).pop_back();
    }
    ASSERT_EQ(KEInsertContact(&contact, KEFlag::Row), 0);
    EXPECT_EQ(contact.ContactID, 1);
    EXPECT_EQ(TakeTriggers(), Texts{"admin|2|1|1|" + contact.FirstName + " " + contact.LastName});

    KSAccount& account = NewAccount("ACME");
    KSIncident& incident = NewIncident("Called");
    account.AddContact(contact);
    incident.AddContact(contact);
    ASSERT_EQ(KEModifyAccount(&account, nullptr, KEAccountSet::Contacts), 0);
    ASSERT_EQ(KEModifyIncident(&incident, nullptr, KEIncidentSet::Contacts), 0);
    TakeTriggers();

    KSContact fetched;
    fetched.ContactID = 1;
    ASSERT_EQ(KEFetchContact(&fetched, nullptr, nullptr, FreshRow), 0);
    EXPECT_EQ(FieldsOf(fetched), FieldsOf(contact));
    fetched.FirstName.clear();
    fetched.LastName = "Alone";
    ASSERT_EQ(KEModifyContact(&fetched, nullptr, RowAndSets), 0);
    EXPECT_EQ(KEDeleteContact(&contact, nullptr, KEFlag::Row), KEResult::Changed);

    KSAccountList itsAccounts;
    KSIncidentList itsIncidents;
    ASSERT_EQ(KEFetchContactAccounts(&fetched, &itsAccounts, nullptr, KEContactSet::Accounts), 0);
    ASSERT_EQ(KEFetchContactIncidents(&fetched, &itsIncidents, nullptr, KEContactSet::Incidents), 0);
    EXPECT_EQ(Each(itsAccounts, &KSAccount::Code), Texts{"ACME"});
    EXPECT_EQ(Each(itsIncidents, &KSIncident::Subject), Texts{"Called"});

    ASSERT_EQ(KEDeleteContact(&fetched, nullptr, KEFlag::Row), 0);
    for (const char* table : {"Contact", "Account_Contacts", "Incident_Contacts"})
        EXPECT_EQ(database.Count(table), 0) << table;
    EXPECT_EQ(TakeTriggers(), (Texts{"admin|2|2|1|Alone", "admin|2|3|1|Alone"}));
}

TEST_P(CustomerOperations, EachHasItsOwnRights)
{
    KSAccount& account = NewAccount("ACME");
    KSContact& contact = NewContact("Caller");
    BecomeRestricted({{"/Any", PermissionBits(KSGuarded::Account, Right::Modify) |
                                   PermissionBits(KSGuarded::Contact, Right::Fetch | Right::Insert)}});

    KSAccountList seenAccounts;
    KSContactList seenContacts;
    ASSERT_EQ(KEFetchAccounts(&seenAccounts, nullptr, nullptr, RowAndSets), 0);
    ASSERT_EQ(KEFetchContacts(&seenContacts, nullptr, nullptr, RowAndSets), 0);
    EXPECT_EQ(seenAccounts.GetCount(), 0U);
    EXPECT_EQ(seenContacts.GetCount(), 1U);

    EXPECT_EQ(KEInsertAccount(CopyOf(account).get(), KEFlag::Row), KEResult::NoRight);
    EXPECT_EQ(KEModifyAccount(&account, nullptr, KEFlag::Row), 0);
    EXPECT_EQ(KEDeleteAccount(&account, nullptr, KEFlag::Row), KEResult::NoRight);
    EXPECT_EQ(KEInsertContact(CopyOf(contact).get(), KEFlag::Row), 0);
    EXPECT_EQ(KEModifyContact(&contact, nullptr, KEFlag::Row), KEResult::NoRight);
    EXPECT_EQ(KEDeleteContact(&contact, nullptr, KEFlag::Row), KEResult::NoRight);
}

} // namespace
