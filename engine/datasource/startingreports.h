// The definitions of the reports that come with Korvane, whose files are in data/reports.
#pragma once

namespace odbc {
class Connection;
}

namespace datasource {

void InsertReportDefinitions(odbc::Connection& database);

} // namespace datasource
