#include "tests/engine/enginetest.h"

using testing::ElementsAre;

namespace {

class Replacing : public EngineTest {
protected:
    static int ReplaceUser(const char* from, const std::string& to)
    {
        KSUser user;
        KSUser replacement;
        user.UserID = from;
        replacement.UserID = to;
        return KEReplaceUser(&user, &replacement, 0, KEFlag::Row);
    }

    static int ReplaceValue(int kind, const char* from, const char* to)
    {
        KSParameter value;
        KSParameter replacement;
        value.Name = from;
        replacement.Name = to;
        return KEReplaceParameter(&value, &replacement, kind, 0, KEFlag::Row);
    }

    void Run(std::initializer_list<const char*> statements)
    {
        for (const char* statement : statements)
            database.Execute(statement);
    }
};
INSTANTIATE_TEST_SUITE_P(, Replacing, BothDatabases(), DatabaseName);

TEST_P(Replacing, AUserMovesTheirWorkAndKeepsWhatHangsOnIt)
{
    Run({"INSERT INTO Incident (IncidentID, RequestID, AssignID) VALUES (1, 'o''brien', 'O''Brien'), (2, "
         "'bob', 'O''Brien'), (3, 'bob', NULL)",
         "INSERT INTO Incident_Contacts VALUES (1, 7)",
         "INSERT INTO Project (Name, Lead) VALUES ('/A', 'O''Brien'), ('/B', 'bob')",
         "INSERT INTO Project_Versions (ProjectName, VersionName) VALUES ('/A', '1.0')",
         "INSERT INTO Project_Projects VALUES ('/A', '/B', 'Related'), ('/B', '/A', 'Related')",
         "INSERT INTO Account (Code, UserID) VALUES ('ACME', 'O''Brien')",
         "INSERT INTO Notify (DestinationID, ts) VALUES ('O''Brien', '0000000000000000')"});

    ASSERT_EQ(ReplaceUser("O'Brien", "ann"), KEResult::Ok);
    EXPECT_THAT(database.Rows("SELECT RequestID, AssignID FROM Incident ORDER BY IncidentID"),
                ElementsAre("ann|ann", "bob|ann", "bob|"));
    EXPECT_THAT(database.Rows("SELECT Lead FROM Project ORDER BY Name"), ElementsAre("ann", "bob"));
    EXPECT_EQ(database.Value("SELECT UserID, DestinationID FROM Account, Notify"), "ann|ann");
    EXPECT_EQ(database.Count("Incident_Contacts"), 1);
    EXPECT_EQ(database.Count("Project_Versions"), 1);
    EXPECT_EQ(database.Count("Project_Projects"), 2);
    EXPECT_EQ(TakeTriggers().size(), 4U);
}

TEST_P(Replacing, IsAllOrNothing)
{
    Run({"INSERT INTO Incident (IncidentID, AssignID) VALUES (1, 'bob')", "DROP TABLE Account"});
    EXPECT_EQ(ReplaceUser("bob", "ann"), Reported);
    EXPECT_EQ(database.Value("SELECT AssignID FROM Incident"), "bob");
    EXPECT_TRUE(TakeTriggers().empty());
}

TEST_P(Replacing, AValueChangesTheColumnOfItsKindOnly)
{
    Run({"INSERT INTO Incident (IncidentID, Category, Priority, Severity, Status) VALUES (1, 'x', 'x', 'x', "
         "'x')",
         "INSERT INTO Contact (ContactID, ContactType) VALUES (1, 'x')",
         "INSERT INTO Project_Projects VALUES ('/A', '/B', 'x')"});
    const char* names[] = {"contact", "link", "category", "priority", "severity", "status", "none"};
    for (int kind = 0; kind < std::ssize(names); ++kind)
        ASSERT_EQ(ReplaceValue(kind, "X", names[kind]), KEResult::Ok) << kind;

    EXPECT_EQ(database.Value("SELECT ContactType, RelatedType, Category, Priority, Severity, Status FROM "
                             "Contact, Project_Projects, Incident"),
              "contact|link|category|priority|severity|status");
}

TEST_P(Replacing, ARelationTypeMergesLinksThatHaveBoth)
{
    Run({"INSERT INTO Incident_Incidents VALUES (1, 2, 'old'), (1, 2, 'new'), (1, 3, 'old')"});
    ASSERT_EQ(ReplaceValue(ParameterKind::RelationType, "old", "new"), KEResult::Ok);
    ASSERT_EQ(ReplaceValue(ParameterKind::RelationType, "new", "New"), KEResult::Ok);
    EXPECT_THAT(database.Rows("SELECT * FROM Incident_Incidents ORDER BY RelatedIncidentID"),
                ElementsAre("1|2|New", "1|3|New"));
}

TEST_P(Replacing, IsNotForOrdinaryUsers)
{
    AddUser("ann", {{"/A", 0xFFFF}});
    ASSERT_EQ(Logon("ann"), KEResult::Ok);
    EXPECT_EQ(ReplaceUser("admin", "ann"), KEResult::NoRight);
    EXPECT_EQ(ReplaceValue(ParameterKind::Status, "Open", "Closed"), KEResult::NoRight);
}

} // namespace
