#include "tests/support/reports/sampledata.h"

#include "platform/core/text.h"
#include "tests/support/database/testdatabase.h"

#include <random>

void AddSampleRecords(TestDatabase& database)
{
    database.AddUser("ann");
    database.AddUser("o'neil");
    for (const char* rows : {
             "Account (Code, Name, UserID, Rate, Description) VALUES "
             "('ACME', 'Acme Tooling', 'ann', 80.5, 'Pays yearly.'), ('ZED', 'Zed Freight', NULL, NULL, "
             "NULL)",

             "Contact (ContactID, FirstName, LastName, Company, Title, PrimaryPhone, Email, Address, City, "
             "State, Zip, Country, ContactType) VALUES "
             "(1, 'Zoë', 'Müller', 'Acme Tooling', 'Head of IT', '555-0100', 'zoe@acme.example', "
             "'12 Mill Lane', 'Salem', 'OR', '97301', 'USA', 'Customer')",
             "Contact (ContactID, LastName) VALUES (2, 'Tanaka')",
             "Account_Contacts VALUES ('ACME', 1)",

             "Project (Name, Description, Lead, AccountCode) VALUES "
             "('/Editor', 'The text editor.', 'ann', 'ACME'), ('/Server', NULL, NULL, NULL)",
             "Project_Versions VALUES ('/Editor', '2.1', 'Spring release')",
             "Project_Users (ProjectName, UserID) VALUES ('/Editor', 'o''neil')",
             "Project_Projects VALUES ('/Editor', '/Server', 'Depends On')",

             "Group_Security (GroupID, IncidentFetch, IncidentModify) VALUES ('Testers', 1, 1), ('Guests', "
             "1, 0)",
             "Project_Security VALUES ('ann', '/Editor', 'Testers')",

             "Incident (IncidentID, ProjectName, VersionName, Subject, Status, Category, Priority, Severity, "
             "RequestID, AssignID, ChangeID, StartDate, ChangeDate, Description, WorkAround) VALUES "
             "(1, '/Editor', '2.1', 'Crash on save', 'In Progress', 'Defect', 'High', 'Critical', 'o''neil', "
             "'ann', 'ann', '2024-12-30 09:15:00', '2025-01-02 16:40:00', 'Saving a file on a network share "
             "that has gone away ends the program without a word, and the changes are lost. It happens every "
             "time, whatever the size of the file.\n\nSeen first after the last update.', 'Save locally.')",
             "Incident (IncidentID, ProjectName, Subject, Status, Priority, Severity, StartDate) VALUES "
             "(2, '/Server', 'Slow start', 'Open', 'Low', 'Minor', '2025-01-01 00:00:00'), "
             "(3, NULL, 'Typo in help', 'Closed', NULL, NULL, '2025-02-01 00:00:00')",
             "Incident_Contacts VALUES (1, 1)",
             "Incident_Incidents VALUES (1, 2, 'Related')",
             "Incident_Documents (IncidentID, DocumentID, Name) VALUES (1, 'd1', 'trace.log')",
             "Incident_Sources (IncidentID, Name) VALUES (1, '$/editor/save.cpp')",
             "Incident_History (IncidentID, Status, Priority, ChangeID, ChangeDate) VALUES "
             "(1, 'Open', 'Medium', 'o''neil', '2024-12-30 09:15:00'), "
             "(1, 'In Progress', 'High', 'ann', '2025-01-02 16:40:00')",
         })
        database.Execute(std::string("INSERT INTO ") + rows);
}

void AddYearOfIncidents(TestDatabase& database, int count)
{
    std::minstd_rand random;
    const auto oneOf = [&](std::initializer_list<const char*> values) {
        return std::string(values.begin()[random() % values.size()]);
    };
    for (int index = 0; index < count; ++index) {
        const int month = 1 + static_cast<int>(std::max(random() % 12, random() % 12));
        const auto date = core::Format("2025-%02d-%02d 10:00:00", month, 1 + static_cast<int>(random() % 28));
        database.Connection().Execute(
            "INSERT INTO Incident (IncidentID, ProjectName, Subject, Status, Priority, Severity, AssignID, "
            "StartDate, ChangeDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {101 + index, oneOf({"/Editor", "/Server"}),
             oneOf({"Search misses the last line", "Wrong total",
                    "The export stops without a message when the folder is on a drive that is nearly full"}),
             oneOf({"Open", "Open", "In Progress", "Deferred", "Resolved", "Closed", "Closed", "Closed"}),
             oneOf({"Low", "Medium", "High", "Urgent"}), oneOf({"Cosmetic", "Minor", "Major", "Critical"}),
             oneOf({"ann", "o'neil"}), date, date});
    }
    database.Connection().Commit();
}
