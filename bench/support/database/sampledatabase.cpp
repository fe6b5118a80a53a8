#include "bench/support/database/sampledatabase.h"

#include <map>

namespace {

/// The start of a statement that can select from Numbers(n), which counts from `first` to `last`.
std::string WithNumbers(int first, int last)
{
    return "WITH RECURSIVE Numbers(n) AS (SELECT " + std::to_string(first) +
           " UNION ALL SELECT n + 1 FROM Numbers WHERE n < " + std::to_string(last) + ") ";
}

constexpr const char* Projects = R"(
    INSERT INTO Project (Name, Description, Lead, ts)
    SELECT '/Product' || n, 'A product', 'user' || n, '0000000000000001' FROM Numbers WHERE n < 10 UNION ALL
    SELECT '/Product' || (n / 10) || '/Part' || (n % 10), 'A part', 'user' || (n % 20), '0000000000000001'
    FROM Numbers)";

constexpr const char* Users = R"(
    INSERT INTO Users (UserID, ts) SELECT 'user' || n, '0000000000000001' FROM Numbers)";

constexpr const char* Contacts = R"(
    INSERT INTO Contact (ContactID, FirstName, LastName, Company, Email, ContactType, ts)
    SELECT n, 'First' || n, 'Last' || n, 'Company ' || (n % 10), 'contact' || n || '@example.com', 'Customer',
           '0000000000000001'
    FROM Numbers)";

constexpr const char* Incidents = R"(
    INSERT INTO Incident (IncidentID, ProjectName, VersionName, Status, Category, Priority, Severity, Subject,
                          Description, Resolution, RequestID, AssignID, ChangeID, StartDate, AssignDate,
                          ChangeDate, ProjectedTime, ts)
    SELECT n, '/Product' || (n / 10 % 10) || '/Part' || (n % 10), 'v1.0',
           CASE n % 4 WHEN 0 THEN 'Open' WHEN 1 THEN 'In Progress' WHEN 2 THEN 'Resolved' ELSE 'Closed' END,
           CASE n % 3 WHEN 0 THEN 'Defect' WHEN 1 THEN 'Change Request' ELSE 'Support Call' END,
           CASE n % 7 WHEN 0 THEN 'High' WHEN 1 THEN 'Low' ELSE 'Medium' END,
           CASE n % 11 WHEN 0 THEN 'Critical' WHEN 1 THEN 'Major' ELSE 'Minor' END,
           'The export stops at line ' || (n % 9973 * 7919 % 9973),
           'Choose Export, pick a file on the shared drive and wait. The progress bar stops and the file ' ||
               'ends in the middle of a line. Seen on workstation ' || n || ', but not on a local disk.',
           CASE WHEN n % 4 > 1 THEN 'The last block is now written before the file is closed.' END,
           'user' || (n % 20), 'user' || (n % 17), 'user' || (n % 13),
           @('-0' || (1 + n % 3) || '-' || (10 + n % 19) || ' 09:' || (10 + n % 47) || ':00'),
           @('-0' || (4 + n % 3) || '-' || (10 + n % 17) || ' 11:' || (10 + n % 43) || ':00'),
           @('-0' || (7 + n % 3) || '-' || (10 + n % 13) || ' 16:' || (10 + n % 41) || ':00'),
           n % 40, '0000000000000001'
    FROM Numbers)";

constexpr const char* Dependents[] = {
    "INSERT INTO Project_Versions (ProjectName, VersionName) SELECT Name, 'v1.0' FROM Project",
    R"(INSERT INTO Incident_History (IncidentID, ProjectName, VersionName, Status, Priority, Severity,
                                     RequestID, AssignID, ChangeID, ProjectedTime, ChangeDate)
       SELECT IncidentID, ProjectName, VersionName, Status, Priority, Severity, RequestID, AssignID, ChangeID,
              ProjectedTime, ChangeDate
       FROM Incident ORDER BY IncidentID)",
    "INSERT INTO Incident_Contacts SELECT IncidentID, 1 + IncidentID / 10 % 100 FROM Incident "
    "WHERE IncidentID % 10 = 0",
    "INSERT INTO Incident_Incidents SELECT IncidentID, IncidentID - 1, 'Related' FROM Incident "
    "WHERE IncidentID % 20 = 0",
    "UPDATE Defaults SET NextIncidentID = (SELECT MAX(IncidentID) FROM Incident), NextContactID = 100",
    "ANALYZE",
};

/// Turns each "@(" into the start of a date in one of ten years.
std::string WithDates(std::string sql, DatabaseKind kind)
{
    const std::string date = kind == DatabaseKind::PostgreSQL ? "\"timestamp\"(" : "(";
    for (std::size_t at; (at = sql.find("@(")) != sql.npos;)
        sql.replace(at, 2, date + "(2015 + n % 10) || ");
    return sql;
}

} // namespace

void FillWithIncidents(TestDatabase& database, int count)
{
    database.Execute(WithNumbers(0, 99) + Projects);
    database.Execute(WithNumbers(0, 19) + Users);
    database.Execute(WithNumbers(1, 100) + Contacts);
    database.Execute(WithNumbers(1, count) + WithDates(Incidents, database.Kind()));
    for (const char* statement : Dependents)
        database.Execute(statement);
}

TestDatabase& DatabaseWithIncidents(DatabaseKind kind, int count)
{
    // The directory that the databases rely on is made first, so that at exit it goes last.
    UsePrivateOdbcIni();
    static std::map<std::pair<DatabaseKind, int>, TestDatabase> databases;
    const auto [entry, isNew] = databases.try_emplace({kind, count}, kind);
    if (isNew)
        FillWithIncidents(entry->second, count);
    return entry->second;
}
