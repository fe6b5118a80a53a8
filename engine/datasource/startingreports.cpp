#include "engine/datasource/startingreports.h"

#include "engine/odbc/connection.h"
#include "platform/core/text.h"
#include "records/report.h"

namespace datasource {
namespace {

constexpr std::pair<std::int32_t, const char*> Entities[] = {
    {ReportEntity::Accounts, "Account"},   {ReportEntity::Contacts, "Contact"},
    {ReportEntity::Incidents, "Incident"}, {ReportEntity::Projects, "Project"},
    {ReportEntity::Groups, "Group"},       {ReportEntity::Users, "User"}};

constexpr struct {
    const char* name;
    const char* file;
    const char* description;
    std::int32_t chartType;
    std::int32_t date;
} Graphs[] = {
    {"Incidents by Status", "incidentsbystatus",
     "The incidents opened in each period, by their present status.", ReportChart::Stacked,
     ReportDate::IncidentStart},
    {"Incidents by Priority", "incidentsbypriority",
     "The incidents opened in each period, by their priority.", ReportChart::Stacked,
     ReportDate::IncidentStart},
    {"Incidents by Severity", "incidentsbyseverity",
     "The incidents opened in each period, by their severity.", ReportChart::Stacked,
     ReportDate::IncidentStart},
    {"Incidents over Time", "incidentsovertime", "The number of incidents opened in each period.",
     ReportChart::Line, ReportDate::IncidentStart},
    {"Incident Changes", "incidentchanges",
     "The changes made to incidents in each period, by the status they led to.", ReportChart::Stacked,
     ReportDate::HistoryChange},
};

void Insert(odbc::Connection& database, const KSReport& kind, const std::string& name,
            const std::string& file, const std::string& description)
{
    database.Execute("INSERT INTO Report (Name, FileName, Type, Description) VALUES (?, ?, ?, ?)",
                     {name, file + ".report", kind.PackType(), description});
}

} // namespace

void InsertReportDefinitions(odbc::Connection& database)
{
    for (const auto& [entity, word] : Entities) {
        const std::string name = word;
        const std::string noun = core::ToLower(word);
        Insert(database, KSReport(entity, ReportFormat::BulletList), name + " List", noun + "list",
               "One line for each " + noun + ".");
        Insert(database, KSReport(entity, ReportFormat::Verbose), name + " Details", noun + "details",
               "Each " + noun + " in full.");
    }

    KSReport kind(ReportEntity::Incidents);
    kind.Period = ReportPeriod::Weekly;
    for (const auto& graph : Graphs) {
        ++kind.Graph;
        kind.ChartType = graph.chartType;
        kind.DateChoice = graph.date;
        Insert(database, kind, graph.name, graph.file, graph.description);
    }
}

} // namespace datasource
