// What the engine does to SQLite's files beneath the driver: where their locks live, and their journal.
#pragma once

#include <filesystem>
#include <string>

namespace odbc {

/// Has the SQLite library that the driver loads hold each file's locks through one open file description of
/// its own, opened once and closed only when the file is gone and unlocked.
///
/// SQLite locks with the classic record locks, which belong to the process: any close() of any descriptor of
/// the file, by any library in the process, drops them all, even in the middle of a transaction. Locks of an
/// open file description are dropped only with the description. They still conflict with the classic locks
/// of other processes, so other programs that use the file are kept out as before.
///
/// Runs once, before the first connection is made; later calls do nothing. Without such locks in the kernel,
/// SQLite is left as it is.
void KeepSqliteLocksWithTheirFiles();

/// The journal that Korvane keeps SQLite files in: readers never hold a writer up in a write-ahead log, and a
/// commit costs one sync.
inline constexpr char SqliteJournal[] = "wal";

/// Puts the SQLite database `file` into the journal `mode` if that can be done at once, without waiting for
/// other programs that use it. Returns the journal that the file is in then, in lower case, or nothing when
/// it cannot be opened.
std::string SetSqliteJournal(const std::filesystem::path& file, const std::string& mode);

} // namespace odbc
