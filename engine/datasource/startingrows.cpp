#include "engine/datasource/startingrows.h"

#include "engine/datasource/datasource.h"
#include "engine/datasource/startingreports.h"
#include "engine/datasource/storedpassword.h"
#include "engine/odbc/connection.h"

namespace datasource {
namespace {

constexpr const char* FirstStamp = "0000000000000001";

struct LookupValue {
    const char* name;
    const char* description;
};

/// The values weigh 1, 2, 3 and so on in the order given.
void InsertLookupList(odbc::Connection& database, const std::string& table,
                      std::initializer_list<LookupValue> values)
{
    double weight = 0;
    for (const auto& [name, description] : values)
        database.Execute("INSERT INTO " + table + " (Weight, Name, Description) VALUES (?, ?, ?)",
                         {++weight, name, description});
}

void InsertLookupLists(odbc::Connection& database)
{
    InsertLookupList(database, "Contact_Type",
                     {{"Customer", "Uses the product"},
                      {"Beta Tester", "Tries versions before their release"},
                      {"Partner", "Sells the product or builds on it"},
                      {"Employee", "Works with us"}});
    InsertLookupList(database, "Related_Type",
                     {{"Related", "Is worth reading as well"},
                      {"Duplicate", "Describes the same thing"},
                      {"Depends On", "Has to be done first"}});
    InsertLookupList(database, "Category_Type",
                     {{"Defect", "Something does not work as it should"},
                      {"Change Request", "Something should be added or work differently"},
                      {"Support Call", "Someone needs help"},
                      {"Task", "Other work that has to be done"}});
    InsertLookupList(database, "Priority_Type",
                     {{"Low", "When time allows"},
                      {"Medium", "In the ordinary course of work"},
                      {"High", "Before ordinary work"},
                      {"Urgent", "At once"}});
    InsertLookupList(database, "Severity_Type",
                     {{"Cosmetic", "Looks wrong, but works"},
                      {"Minor", "A nuisance with an easy way around it"},
                      {"Major", "An important function fails"},
                      {"Critical", "Data is lost, or work cannot go on"}});
    InsertLookupList(database, "Status_Type",
                     {{"Open", "Waits for someone to take it up"},
                      {"In Progress", "Is being worked on"},
                      {"Deferred", "Is put off until later"},
                      {"Resolved", "Is done and waits to be checked"},
                      {"Closed", "Needs nothing more"}});
}

void InsertAdministrator(odbc::Connection& database, const Administrator& administrator)
{
    database.Execute("INSERT INTO Defaults (ConfigurationID, AdministratorID, NextIncidentID, NextContactID, "
                     "NextStamp) VALUES (1, ?, 0, 0, ?)",
                     {administrator.userId, FirstStamp});
    database.Execute("INSERT INTO Users (UserID, Password, ts) VALUES (?, ?, ?)",
                     {administrator.userId, ScramblePassword(administrator.password), FirstStamp});
}

} // namespace

void InsertStartingRows(odbc::Connection& database, const Administrator& administrator)
{
    InsertAdministrator(database, administrator);
    InsertLookupLists(database);
    InsertReportDefinitions(database);
}

} // namespace datasource
