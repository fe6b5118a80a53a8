#include "engine/datasource/schema.h"

#include "engine/datasource/datasource.h"
#include "engine/odbc/connection.h"
#include "platform/core/text.h"

#include <sstream>

namespace datasource {
namespace {

std::string_view SchemaFor(const std::string& product)
{
    if (core::StartsWithNoCase(product, "SQLite"))
        return SqliteSchema;
    if (core::StartsWithNoCase(product, "PostgreSQL"))
        return PostgresSchema;
    throw Error("Korvane keeps its data in SQLite or PostgreSQL, but this data source is " + product + ".");
}

} // namespace

void CreateTables(odbc::Connection& database)
{
    std::istringstream script{std::string(SchemaFor(database.GetInfo(odbc::Info::DbmsName)))};
    std::string statement;
    for (std::string line; std::getline(script, line);) {
        if (line.empty() || line.starts_with("--"))
            continue;
        statement += line;
        if (!statement.ends_with(';')) {
            statement += '\n';
            continue;
        }
        statement.pop_back();
        database.Execute(std::exchange(statement, {}));
    }
}

} // namespace datasource
