// What a new database holds besides its tables.
#pragma once

namespace odbc {
class Connection;
}

namespace datasource {

struct Administrator;

/// The configuration, its administrator, and ordinary values for the lookup lists.
void InsertStartingRows(odbc::Connection& database, const Administrator& administrator);

} // namespace datasource
