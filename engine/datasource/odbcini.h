// The user's odbc.ini, which holds their own data sources.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace datasource {

using Attributes = std::vector<std::pair<std::string, std::string>>;

/// The value of `key` in the section `section`, where the driver manager looks: the user's odbc.ini, then the
/// system's; or in odbcinst.ini. Without the blanks around it, and empty when there is none.
std::string Setting(const std::string& section, const char* key, const char* file = "odbc.ini");

/// How Korvane wants a SQLite file opened: never created, durable, and patient with other writers. The
/// engine keeps its journal.
Attributes SqliteAttributes(const std::filesystem::path& file);

/// The "Key=Value;" pairs that overrule the settings of the data source `name` that would make its
/// connections less safe; nothing when it has none. For a name that a connection string cannot carry, they
/// name its driver and all its other settings as well. Throws Error when they cannot be carried either.
/// The engine checks each connection all the same. `first` are pairs of the caller's own, which come before
/// all others: the driver takes the first value that a text gives a key.
std::string SafeConnectionAttributes(const std::string& name, const std::string& first = {});

/// Adds a data source and leaves the rest of the file as it is. Throws Error.
void Register(const std::string& name, const Attributes& attributes);

} // namespace datasource
