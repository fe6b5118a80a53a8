#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace odbc {

/// The names of the data sources that the driver manager knows: the user's, then the system's.
std::vector<std::string> DataSources();

/// Whether SQLite's driver reads the name of a data source back from a connection string as it is: it ends
/// each value at the next ";" and knows no quotes. Under any other name it would look up the settings of
/// another data source, or of none.
bool CarriesDataSourceName(std::string_view name);

} // namespace odbc
