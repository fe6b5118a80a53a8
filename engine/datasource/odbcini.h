// The user's odbc.ini, which holds their own data sources.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace datasource {

using Attributes = std::vector<std::pair<std::string, std::string>>;

/// How Korvane wants a SQLite file opened: never created, durable, and patient with other writers.
Attributes SqliteAttributes(const std::filesystem::path& file);

/// Adds a data source and leaves the rest of the file as it is. Throws Error.
void Register(const std::string& name, const Attributes& attributes);

} // namespace datasource
