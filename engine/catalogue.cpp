// The exports that describe the data source and its tables.
#include "engine/operations/frames.h"
#include "engine/rows/customertables.h"
#include "engine/rows/incidenttables.h"
#include "engine/rows/projecttables.h"
#include "engine/rows/usertables.h"
#include "platform/core/text.h"
#include "records/dbversioninfo.h"

namespace {

// The columns of the driver's two catalogues.
namespace TableFact {
enum { Qualifier, Owner, Name, Type, Remarks };
}
namespace ColumnFact {
enum { Table = 2, Name, Type, TypeName, Precision, Length, Scale, Radix, Nullable, Remarks };
}

KSTableInfo TableOf(const odbc::Row& row)
{
    return {.Name = std::string(row[TableFact::Name].text),
            .DisplayName = std::string(row[TableFact::Remarks].text),
            .Owner = std::string(row[TableFact::Owner].text),
            .Qualifier = std::string(row[TableFact::Qualifier].text)};
}

KSColumnInfo ColumnOf(const odbc::Row& row)
{
    const auto number = [&](int fact) { return row[fact].Integer().value_or(KSColumnInfo::Unknown); };
    return {.Name = std::string(row[ColumnFact::Name].text),
            .Type = number(ColumnFact::Type),
            .Nullable = number(ColumnFact::Nullable) != 0,
            .Size = number(ColumnFact::Length),
            .Caption = std::string(row[ColumnFact::Remarks].text),
            .Precision = number(ColumnFact::Precision),
            .Scale = number(ColumnFact::Scale)};
}

KSTableList ListTables(KEDatabase& database)
{
    KSTableList tables;
    database.Connection().QueryTables("%", "TABLE",
                                      [&](const odbc::Row& row) { tables.push_back(TableOf(row)); });
    return tables;
}

/// These ask the driver, so what they lack without a logon is a connection.
int AskDriver(const void* argument, const KEEngine::Steps& steps)
{
    const int result = Read({argument}, steps);
    return result == KEResult::NotLoggedOn ? KEResult::NoConnection : result;
}

} // namespace

int KEDBVersion(KSDBVersionInfo* info)
{
    return AskDriver(info, [&](KEDatabase& database) {
        using enum odbc::Info;
        const odbc::Connection& connection = database.Connection();
        *info = {
            .DataSourceName = connection.GetInfo(DataSourceName),
            .OdbcVersion = connection.GetInfo(OdbcVersion),
            .DriverName = connection.GetInfo(DriverName),
            .DriverOdbcVersion = connection.GetInfo(DriverOdbcVersion),
            .DriverVersion = connection.GetInfo(DriverVersion),
            .DbmsName = connection.GetInfo(DbmsName),
            .DbmsVersion = connection.GetInfo(DbmsVersion),
            .DatabaseName = connection.GetInfo(DatabaseName),
            .ServerName = connection.GetInfo(ServerName),
            .ApiConformance = connection.GetConformance(odbc::Conformance::Api),
            .SagCliConformance = connection.GetConformance(odbc::Conformance::CallLevel),
        };
    });
}

int KEGetTableLocation(KSTableInfo* table)
{
    constexpr int noName = -1;
    if (table && table->Name.empty())
        return noName;
    return AskDriver(table, [&](KEDatabase& database) {
        // The driver would take the name as a pattern, and a database may keep its names in either case.
        for (KSTableInfo& found : ListTables(database)) {
            if (core::EqualNoCase(found.Name, table->Name)) {
                found.Columns = std::move(table->Columns);
                *table = std::move(found);
                return;
            }
        }
        throw KEFailure{KEResult::NoMoreRows};
    });
}

int KEGetTables(KSTableList* tables)
{
    return AskDriver(tables, [&](KEDatabase& database) {
        for (KSTableInfo& table : ListTables(database)) {
            database.Connection().QueryColumns(table.Owner, table.Name, [&](const odbc::Row& row) {
                if (row[ColumnFact::Table].text == table.Name)
                    table.Columns.push_back(ColumnOf(row));
            });
            tables->push_back(std::move(table));
        }
    });
}

int KEFetchTables(KSTableList* tables)
{
    return Read({tables}, [&](KEDatabase&) {
        // The import's data map follows the order of these columns.
        tables->insert(tables->end(),
                       {
                           KEAccount.Describe("Accounts"),
                           KEContact.Describe("Contacts"),
                           KEIncident.Describe(
                               "Incidents", {"IncidentID", "ProjectName", "VersionName", "Status", "Category",
                                             "Priority", "Severity", "IncidentName", "Subject", "Description",
                                             "Resolution", "WorkAround", "RequestID", "AssignID", "ChangeID",
                                             "StartDate", "AssignDate", "ChangeDate"}),
                           KEProject.Describe("Projects", {"Name", "Lead", "Description", "AccountCode"}),
                           KEGroupSecurity.Describe("Groups"),
                           KEUser.Describe("Users"),
                           KEIncident.Describe("Incidents", {"IncidentID", "ProjectName", "VersionName",
                                                             "Status", "Priority", "Severity", "RequestID",
                                                             "AssignID", "ChangeID", "ChangeDate"}),
                       });
    });
}
