// The user's odbc.ini, which holds their own data sources.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace datasource {

using Attributes = std::vector<std::pair<std::string, std::string>>;

/// The journal that Korvane keeps SQLite to. A write-ahead log relies on locks for as long as a connection
/// is open, and a process loses those whenever it closes any other descriptor of the file; a rollback
/// journal holds them no longer than a transaction.
inline constexpr char SafeJournal[] = "TRUNCATE";

/// Whether SQLite's journal mode `mode` is one of the rollback journals.
bool IsRollbackJournal(std::string_view mode);

/// How Korvane wants a SQLite file opened: never created, durable, locked only within a transaction, and
/// patient with other writers.
Attributes SqliteAttributes(const std::filesystem::path& file);

/// The connection attributes that keep the data source `name` to a rollback journal, as "Key=Value;" pairs,
/// or nothing when its settings do so already. The user's own entry is put right on the way.
std::string SafeConnectionAttributes(const std::string& name);

/// Adds a data source and leaves the rest of the file as it is. Throws Error.
void Register(const std::string& name, const Attributes& attributes);

} // namespace datasource
