#include "tests/publicapi/linktest.h"

using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

template <class Info>
struct TextField {
    const char* column;
    char* Info::*buffer;
    std::int16_t Info::*capacity;
};

using C = KIContactInfo;
constexpr TextField<C> ContactTexts[] = {
    {"FirstName", &C::FirstName, &C::FirstNameCapacity},
    {"LastName", &C::LastName, &C::LastNameCapacity},
    {"Address", &C::Address, &C::AddressCapacity},
    {"City", &C::City, &C::CityCapacity},
    {"State", &C::State, &C::StateCapacity},
    {"Zip", &C::Zip, &C::ZipCapacity},
    {"Region", &C::Region, &C::RegionCapacity},
    {"Country", &C::Country, &C::CountryCapacity},
    {"Company", &C::Company, &C::CompanyCapacity},
    {"Department", &C::Department, &C::DepartmentCapacity},
    {"Title", &C::Title, &C::TitleCapacity},
    {"PrimaryPhone", &C::PrimaryPhone, &C::PrimaryPhoneCapacity},
    {"SecondaryPhone", &C::SecondaryPhone, &C::SecondaryPhoneCapacity},
    {"Pager", &C::Pager, &C::PagerCapacity},
    {"FaxNumber", &C::FaxNumber, &C::FaxNumberCapacity},
    {"Email", &C::Email, &C::EmailCapacity},
    {"Description", &C::Description, &C::DescriptionCapacity},
    {"ContactType", &C::ContactType, &C::ContactTypeCapacity},
};

using I = KIIncidentInfo;
constexpr TextField<I> IncidentTexts[] = {
    {"ProjectName", &I::ProjectName, &I::ProjectNameCapacity},
    {"VersionName", &I::VersionName, &I::VersionNameCapacity},
    {"IncidentName", &I::IncidentName, &I::IncidentNameCapacity},
    {"Subject", &I::Subject, &I::SubjectCapacity},
    {"Description", &I::Description, &I::DescriptionCapacity},
    {"Resolution", &I::Resolution, &I::ResolutionCapacity},
    {"WorkAround", &I::WorkAround, &I::WorkAroundCapacity},
    {"RequestID", &I::RequestID, &I::RequestIDCapacity},
    {"AssignID", &I::AssignID, &I::AssignIDCapacity},
    {"Category", &I::Category, &I::CategoryCapacity},
    {"Status", &I::Status, &I::StatusCapacity},
    {"Priority", &I::Priority, &I::PriorityCapacity},
    {"Severity", &I::Severity, &I::SeverityCapacity},
};

class Entities : public LinkTest {
protected:
    void SetUp() override { ASSERT_EQ(LogOn(), KI_OK); }

    /// Inserts a record with another text in each field, and looks for each in its column and in a fetch.
    template <class Info, std::size_t Count>
    Info ExpectTextsTravel(const TextField<Info> (&fields)[Count], const std::string& table,
                           int (*insert)(Info*), int (*fetch)(Info*, const char*))
    {
        Info given{}, fetched{};
        for (const auto& field : fields) {
            given.*field.buffer = Text("ü'" + std::to_string(&field - fields));
            Give(fetched.*field.buffer, fetched.*field.capacity, "old");
        }
        EXPECT_EQ(insert(&given), KI_OK);
        EXPECT_EQ(fetch(&fetched, " WHERE 1 = 1"), KI_OK);
        for (const auto& field : fields) {
            EXPECT_EQ(database.Value("SELECT " + std::string(field.column) + " FROM " + table),
                      given.*field.buffer);
            EXPECT_STREQ(fetched.*field.buffer, given.*field.buffer);
        }
        return fetched;
    }

    KIIncidentInfo Incident(const char* project = "/Tools")
    {
        return {.ProjectName = Text(project), .VersionName = Text("v1"), .Subject = Text("Crash")};
    }

    KIProjectInfo Project(const char* path, const char* version = "v1")
    {
        KIProjectInfo project{};
        Give(project.Name, project.NameCapacity, path);
        if (version)
            Give(project.VersionName, project.VersionNameCapacity, version);
        Give(project.Lead, project.LeadCapacity);
        return project;
    }

    KIUserInfo User(const char* id)
    {
        KIUserInfo user{};
        Give(user.UserID, user.UserIDCapacity, id);
        return user;
    }

    /// A user who may only fetch the incidents of /Tools.
    void AddReader(const std::string& id)
    {
        database.AddUser(id);
        database.Execute("INSERT INTO Group_Security (GroupID, IncidentFetch) VALUES ('Readers', 1)");
        database.Execute("INSERT INTO Project_Security VALUES (?, '/Tools', 'Readers')", {id});
    }

    int count = -1;
};
INSTANTIATE_TEST_SUITE_P(, Entities, BothDatabases(), DatabaseName);

// PostgreSQL stores no zero character in a text.
using ZeroCharacterEntities = Entities;
INSTANTIATE_TEST_SUITE_P(, ZeroCharacterEntities, testing::Values(DatabaseKind::SQLite), DatabaseName);

TEST_P(ZeroCharacterEntities, AModifyLeavesWholeATextThatItsStructureCarriesAsItWasRead)
{
    KIIncidentInfo incident = Incident();
    ASSERT_EQ(KIInsertIncident(&incident), KI_OK);
    KIAccountInfo account{.Code = Text("ACME"), .Name = Text("Acme")};
    ASSERT_EQ(KIInsertAccount(&account), KI_OK);
    const std::string stored = "'abc' || X'00' || 'def'";
    for (const char* table : {"Incident", "Account"})
        database.Execute("UPDATE " + std::string(table) + " SET Description = " + stored);

    incident.Description = Text("abc");
    incident.Subject = Text("Crash at start");
    ASSERT_EQ(KIModifyIncident(&incident, nullptr), KI_OK);
    account.Description = Text("abc");
    account.Name = Text("Acme Anvils");
    ASSERT_EQ(KIModifyAccount(&account, nullptr), KI_OK);
    EXPECT_EQ(database.Value("SELECT Subject, hex(Description) FROM Incident"),
              "Crash at start|61626300646566");
    EXPECT_EQ(database.Value("SELECT Name, hex(Description) FROM Account"), "Acme Anvils|61626300646566");

    // A text that the caller changed is stored as it is now.
    account.Description = Text("abc, and more");
    ASSERT_EQ(KIModifyAccount(&account, nullptr), KI_OK);
    EXPECT_EQ(database.Value("SELECT Description FROM Account"), "abc, and more");
}

TEST_P(Entities, AccountsComeAndGo)
{
    KIAccountInfo account{.Code = Text("ACME"), .Name = Text("Acme"), .UserID = Text("ann"), .Rate = 12.5};
    ASSERT_EQ(KIInsertAccount(&account), KI_OK);
    EXPECT_EQ(KIInsertAccount(&account), KI_DATABASE_ERROR);
    account.Description = Text("Anvils");
    ASSERT_EQ(KIModifyAccount(&account, nullptr), KI_OK);
    EXPECT_EQ(database.Value("SELECT Code, Name, UserID, Description, Rate FROM Account"),
              "ACME|Acme|ann|Anvils|12.5");

    KIAccountInfo fetched{.Code = Text("acme")};
    ASSERT_EQ(KIFetchAccount(&fetched, nullptr), KI_OK);
    EXPECT_EQ(fetched.Rate, 12.5);

    KIAccountInfo keyless{.Code = Text("")};
    EXPECT_EQ(KIDeleteAccount(&keyless, nullptr), KI_REQUIRED_FIELD);
    EXPECT_EQ(KIDeleteAccount(&account, nullptr), KI_OK);
    EXPECT_EQ(KIDeleteAccount(&account, nullptr), KI_NO_ROW);
    EXPECT_EQ(KIFetchAccount(&fetched, nullptr), KI_NOT_FOUND);
    EXPECT_EQ(fetched.Rate, 12.5);
}

TEST_P(Entities, DeletingWhatIsNotThereTellsNobody)
{
    KIAccountInfo account{.Code = Text("NOSUCH")};
    KIIncidentInfo incident = Incident();
    incident.IncidentID = 9999;
    EXPECT_EQ(KIDeleteAccount(&account, " WHERE Code = 'NOPE'"), KI_OK);
    EXPECT_EQ(KIDeleteIncident(&incident, " WHERE Incident.IncidentID = 8888"), KI_OK);
    EXPECT_EQ(KIDeleteAccount(&account, nullptr), KI_NO_ROW);
    EXPECT_EQ(KIDeleteIncident(&incident, nullptr), KI_NO_ROW);
    EXPECT_EQ(database.Count("Notify_Trigger"), 0);
}

TEST_P(Entities, BuffersEndTerminatedWithinTheirCapacity)
{
    database.Execute("INSERT INTO Account (Code, Name, UserID) VALUES ('LONGCODE', 'aüb', 'ann')");
    KIAccountInfo account{.UserID = Text("kept"), .UserIDCapacity = -1, .DescriptionCapacity = Capacity};
    Give(account.Code, account.CodeCapacity, "", 5);
    Give(account.Name, account.NameCapacity, "", 3);
    ASSERT_EQ(KIFetchAccount(&account, " WHERE Code = 'LONGCODE'"), KI_OK);
    EXPECT_STREQ(account.Code, "LONG");
    EXPECT_STREQ(account.Name, "a");
    EXPECT_STREQ(account.UserID, "kept");
    EXPECT_EQ(account.Rate, KI_NULL_DOUBLE);
}

TEST_P(Entities, ContactsCarryEveryField)
{
    KIContactInfo contact = ExpectTextsTravel(ContactTexts, "Contact", KIInsertContact, KIFetchContact);
    std::strcpy(contact.City, "");
    EXPECT_EQ(KIModifyContact(&contact, nullptr), KI_OK);
    EXPECT_EQ(database.Count("Contact WHERE City IS NULL"), 1);

    KIContactInfo untyped = contact;
    untyped.ContactType = nullptr;
    EXPECT_EQ(KIInsertContact(&untyped), KI_REQUIRED_FIELD);

    ASSERT_EQ(KIFetchContacts(&count, nullptr), KI_OK);
    EXPECT_EQ(KIGetContact(&contact, 0), KI_OK);
    EXPECT_EQ(KIDeleteContact(&contact, nullptr), KI_OK);
    EXPECT_EQ(database.Count("Contact"), 0);
}

TEST_P(Entities, IncidentsCarryEveryField)
{
    KIIncidentInfo incident = ExpectTextsTravel(IncidentTexts, "Incident", KIInsertIncident, KIFetchIncident);
    EXPECT_EQ(KIDeleteIncident(&incident, nullptr), KI_OK);
    EXPECT_EQ(database.Count("Incident") + database.Count("Incident_History"), 0);
}

TEST_P(Entities, InsertedIncidentGetsItsIdDatesAndHistory)
{
    KIIncidentInfo incident = Incident();
    incident.IncidentID = 777;
    Give(incident.StartDate, incident.StartDateCapacity, "", KI_DATE_CAPACITY);
    Give(incident.ChangeDate, incident.ChangeDateCapacity, "", 11);
    Give(incident.AssignDate, incident.AssignDateCapacity);
    Give(incident.ChangeID, incident.ChangeIDCapacity);
    ASSERT_EQ(KIInsertIncident(&incident), KI_OK);

    EXPECT_NE(incident.IncidentID, 777);
    EXPECT_EQ(database.Value("SELECT IncidentID FROM Incident_History"), std::to_string(incident.IncidentID));
    EXPECT_THAT(incident.StartDate, MatchesRegex("../../20.. ..:..:.."));
    EXPECT_THAT(incident.ChangeDate, MatchesRegex("../../20.."));
    EXPECT_STREQ(incident.AssignDate, "");
    EXPECT_STREQ(incident.ChangeID, "admin");

    incident.VersionName = nullptr;
    EXPECT_EQ(KIInsertIncident(&incident), KI_REQUIRED_FIELD);
}

TEST_P(Entities, ModifiedIncidentKeepsItsTimes)
{
    KIIncidentInfo incident = Incident();
    ASSERT_EQ(KIInsertIncident(&incident), KI_OK);
    database.Execute("UPDATE Incident SET ProjectedTime = 8, ActualTime = 3");

    for (const char* selection : {static_cast<const char*>(nullptr), " WHERE ProjectName = '/Tools'"}) {
        const std::string subject = selection ? "By selection" : "By key";
        incident.Subject = Text(subject);
        incident.StartDate = Text("March 4 2001 05:06:07");
        ASSERT_EQ(KIModifyIncident(&incident, selection), KI_OK);
        EXPECT_THAT(database.Value("SELECT Subject, ProjectedTime, ActualTime, StartDate FROM Incident"),
                    testing::StartsWith(subject + "|8|3|2001-03-04 05:06:07"));
    }

    ++incident.IncidentID;
    EXPECT_EQ(KIModifyIncident(&incident, nullptr), KI_NO_ROW);
}

TEST_P(Entities, RightsApply)
{
    KIIncidentInfo readable = Incident();
    KIIncidentInfo hidden = Incident("/Secret");
    ASSERT_EQ(KIInsertIncident(&readable), KI_OK);
    ASSERT_EQ(KIInsertIncident(&hidden), KI_OK);
    AddReader("ann");
    database.Execute("INSERT INTO Group_Security (GroupID, IncidentModify) VALUES ('Blind', 1)");
    database.Execute("INSERT INTO Project_Security VALUES ('ann', '/Secret', 'Blind')");
    ASSERT_EQ(LogOn("ann"), KI_OK);

    const auto before = database.Contents();
    KIUserInfo self = User("ann");
    EXPECT_EQ(KIFetchIncident(&readable, nullptr), KI_OK);
    EXPECT_EQ(KIModifyIncident(&readable, nullptr), KI_PERMISSION_DENIED);
    EXPECT_EQ(KIDeleteIncident(&readable, nullptr), KI_PERMISSION_DENIED);
    EXPECT_EQ(KIFetchIncident(&hidden, nullptr), KI_NOT_FOUND);
    EXPECT_EQ(KIModifyIncident(&hidden, nullptr), KI_PERMISSION_DENIED);
    EXPECT_EQ(KIModifyUser(&self, nullptr), KI_PERMISSION_DENIED);
    EXPECT_EQ(database.Contents(), before);
}

TEST_P(Entities, ProjectNeedsAPathAndAVersion)
{
    const struct {
        const char* path;
        const char* version;
        int expected;
    } cases[] = {
        {"", "v1", KI_BAD_PROJECT_PATH},         {"Tools", nullptr, KI_BAD_PROJECT_PATH},
        {"/O'Brien", "v1", KI_BAD_PROJECT_PATH}, {"/Tools", nullptr, KI_REQUIRED_FIELD},
        {"/Tools", "", KI_REQUIRED_FIELD},       {"/Tools", "v1", KI_OK},
    };
    for (const auto& c : cases) {
        KIProjectInfo project = Project(c.path, c.version);
        EXPECT_EQ(KIInsertProject(&project), c.expected) << c.path;
    }
    EXPECT_THAT(database.Rows("SELECT ProjectName, VersionName FROM Project_Versions"),
                ElementsAre("/Tools|v1"));
}

TEST_P(Entities, ProjectShowsOnlyItsStoredVersions)
{
    KIProjectInfo project = Project("/Tools");
    ASSERT_EQ(KIInsertProject(&project), KI_OK);
    database.Execute("INSERT INTO Project_Versions VALUES ('/Tools', 'v2', NULL), ('/Tools', 'v3', 'Third')");

    project = Project("/Tools", "never stored");
    std::strcpy(project.Lead, "ann");
    ASSERT_EQ(KIModifyProject(&project, nullptr), KI_OK);
    ASSERT_EQ(KIFetchVersions(&project, &count, nullptr), KI_OK);
    ASSERT_EQ(count, 3);

    KIVersionInfo version{};
    Give(version.VersionName, version.VersionNameCapacity);
    Give(version.ProjectName, version.ProjectNameCapacity);
    Give(version.Description, version.DescriptionCapacity);
    ASSERT_EQ(KIGetVersion(&version, 2), KI_OK);
    EXPECT_EQ(std::string(version.ProjectName) + version.VersionName + version.Description, "/Toolsv3Third");
    EXPECT_EQ(KIGetVersion(&version, 3), KI_BAD_INDEX);

    project = Project("/Tools", "never stored");
    ASSERT_EQ(KIFetchProject(&project, nullptr), KI_OK);
    EXPECT_STREQ(project.VersionName, "v3");
    EXPECT_STREQ(project.Lead, "ann");

    project = Project("", "");
    ASSERT_EQ(KIFetchProjects(&count, nullptr), KI_OK);
    ASSERT_EQ(KIGetProject(&project, 0), KI_OK);
    EXPECT_STREQ(project.VersionName, "v3");
    EXPECT_EQ(KIDeleteProject(&project, nullptr), KI_OK);
    EXPECT_EQ(database.Count("Project") + database.Count("Project_Versions"), 0);
}

TEST_P(Entities, ModifiedUserKeepsPasswordAndSecurity)
{
    AddReader("ann");
    const std::string kept = "SELECT Users.UserID, Password, GroupID FROM Users, Project_Security "
                             "WHERE Users.UserID = Project_Security.UserID";
    const std::string before = database.Value(kept);

    KIUserInfo user = User("ann");
    user.Reserved = 42;
    ASSERT_EQ(KIModifyUser(&user, nullptr), KI_OK);
    EXPECT_EQ(database.Value(kept), before);
    EXPECT_EQ(user.Reserved, 42);

    // A user without entries may do everything, so they have to follow a new name.
    user = User("joann");
    ASSERT_EQ(KIModifyUser(&user, " WHERE UserID = 'ann'"), KI_OK);
    EXPECT_EQ(database.Value(kept), "jo" + before);
    EXPECT_EQ(database.Count("Project_Security"), 1);
}

TEST_P(Entities, UsersAndGroupsComeAndGo)
{
    KIUserInfo withoutCapacity{.UserID = Text("bob")};
    EXPECT_EQ(KIInsertUser(&withoutCapacity), KI_REQUIRED_FIELD);
    KIUserInfo user = User("bob");
    EXPECT_EQ(KIInsertUser(&user), KI_OK);
    EXPECT_EQ(KIFetchUser(&user, nullptr), KI_OK);
    EXPECT_EQ(KIDeleteUser(&user, nullptr), KI_OK);
    EXPECT_EQ(database.Count("Users"), 1);

    KIGroupInfo group{.Rights = KI_RIGHT_INSERT << KI_RIGHTS_OF_ACCOUNTS};
    Give(group.GroupID, group.GroupIDCapacity, "Testers");
    ASSERT_EQ(KIInsertGroup(&group), KI_OK);
    const int rights = group.Rights |= KI_RIGHT_FETCH << KI_RIGHTS_OF_INCIDENTS;
    ASSERT_EQ(KIModifyGroup(&group, nullptr), KI_OK);
    EXPECT_EQ(database.Count("Group_Security WHERE AccountInsert = 1 AND IncidentFetch = 1"), 1);

    group.Rights = 0;
    ASSERT_EQ(KIFetchGroup(&group, nullptr), KI_OK);
    EXPECT_EQ(group.Rights, rights);
    ASSERT_EQ(KIFetchGroups(&count, " WHERE GroupID = 'Testers'"), KI_OK);
    EXPECT_EQ(KIGetGroup(&group, 0), KI_OK);
    EXPECT_EQ(KIDeleteGroup(&group, nullptr), KI_OK);
    EXPECT_EQ(KIFetchGroup(&group, nullptr), KI_NOT_FOUND);
}

TEST_P(Entities, ParametersGoToTheirTable)
{
    KIParameterInfo value{.Weight = 2.5};
    Give(value.Name, value.NameCapacity, "Parked");
    Give(value.Description, value.DescriptionCapacity, "For later");
    ASSERT_EQ(KIInsertParameter(&value, KI_TABLE_STATUS), KI_OK);
    value.Weight = 7.5;
    ASSERT_EQ(KIModifyParameter(&value, KI_TABLE_STATUS, nullptr), KI_OK);
    EXPECT_EQ(database.Value("SELECT Weight, Description FROM Status_Type WHERE Name = 'Parked'"),
              "7.5|For later");
    EXPECT_EQ(KIFetchParameter(&value, KI_TABLE_PRIORITY, nullptr), KI_NOT_FOUND);

    ASSERT_EQ(KIFetchParameters(&count, KI_TABLE_STATUS, nullptr), KI_OK);
    EXPECT_EQ(count, database.Count("Status_Type"));
    EXPECT_EQ(KIDeleteParameter(&value, KI_TABLE_STATUS, nullptr), KI_OK);
    EXPECT_EQ(database.Count("Status_Type"), count - 1);
    EXPECT_EQ(KIGetParameter(&value, count - 1), KI_OK);
    EXPECT_NE(KIFetchParameters(&count, 26, nullptr), KI_OK);
}

TEST_P(Entities, ResultsAreThoseOfTheLastListFetch)
{
    KIUserInfo user = User("untouched");
    KIAccountInfo account{};
    ASSERT_EQ(KIFetchUsers(&count, nullptr), KI_OK);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(KIGetUser(&user, -1), KI_BAD_INDEX);
    EXPECT_EQ(KIGetUser(&user, 1), KI_BAD_INDEX);
    EXPECT_STREQ(user.UserID, "untouched");
    EXPECT_EQ(KIGetAccount(&account, 0), KI_WRONG_RESULTS);
    EXPECT_EQ(KIFetchAccounts(nullptr, nullptr), KI_NULL_ARGUMENT);
    EXPECT_EQ(KIGetUser(nullptr, 0), KI_NULL_ARGUMENT);
    EXPECT_EQ(KIGetUser(&user, 0), KI_OK);
    EXPECT_STREQ(user.UserID, "admin");

    ASSERT_EQ(KIFetchAccounts(&count, nullptr), KI_OK);
    EXPECT_EQ(KIGetAccount(&account, 0), KI_BAD_INDEX);
    EXPECT_EQ(KIGetUser(&user, 0), KI_WRONG_RESULTS);

    ASSERT_EQ(KIFetchUsers(&count, nullptr), KI_OK);
    EXPECT_EQ(KIFetchUsers(&count, " WHERE NoSuchColumn = 1"), KI_DATABASE_ERROR);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(KIGetUser(&user, 0), KI_BAD_INDEX);

    ASSERT_EQ(KIFetchUsers(&count, nullptr), KI_OK);
    EXPECT_EQ(KIFreeResults(), KI_OK);
    EXPECT_EQ(KIGetUser(&user, 0), KI_BAD_INDEX);
}

} // namespace
