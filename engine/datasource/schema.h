// Korvane's tables, as the files in schema/ define them.
#pragma once

#include <string_view>

namespace odbc {
class Connection;
}

namespace datasource {

extern const std::string_view SqliteSchema;
extern const std::string_view PostgresSchema;

/// Creates every table, in the connection's transaction. Fails if one is there already.
void CreateTables(odbc::Connection& database);

} // namespace datasource
