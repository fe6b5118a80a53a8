#pragma once

#include <string>
#include <vector>

namespace odbc {

/// The names of the data sources that the driver manager knows: the user's, then the system's.
std::vector<std::string> DataSources();

} // namespace odbc
