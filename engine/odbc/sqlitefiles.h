// What the engine does to SQLite's files beneath the driver: where their locks live, and their journal.
//
// Loading this library changes how every connection of the process to the system's SQLite library locks,
// whoever made it: the driver's, and the host program's own through sqlite3, ODBC or Qt.
//
// SQLite locks with the classic record locks, which belong to the process: any close() of any descriptor of
// a file, by any library in the process, drops them all, even in the middle of a transaction. Locks of an
// open file description are dropped only with the description, and still conflict with the classic locks of
// other processes, so other programs that use the file are kept out as before. So as the library is loaded,
// before anything else in the process can lock through it, SQLite's lock calls are redirected: each file's
// locks are held through a description of its own, opened again under the name that SQLite opened the file
// by, and closed when SQLite closes its last descriptor of the file. A close anywhere else leaves them alone.
//
// One process must never hold both kinds on one file: they conflict with each other, and the one kind's
// unlock cannot release the other's. A file on which the process already holds classic locks when the
// library comes (a host that loads it at run time with a transaction open) stays on classic locks until
// SQLite's last close of it. A lock that cannot be taken in its file's kind fails as busy.
//
// A child forked through fork() holds none of the parent's locks, as with the classic ones. A child made
// without the fork handlers (a raw clone, _Fork) that does not run another program keeps them.
//
// The library sets SQLite up as it loads, so a host's own sqlite3_config() has to come before.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace odbc {

/// The journal that Korvane keeps SQLite files in, decided once for the process: a write-ahead log, where
/// readers never hold a writer up and a commit costs one sync. Where the system cannot keep the locks as
/// above, the rollback journal "delete": the write-ahead log's shared memory would be at the mercy of any
/// close, and the program says so once.
const char* SqliteJournal();

/// Puts the SQLite database `file` into the journal `mode` if that can be done at once, without waiting for
/// other programs that use it. Returns the journal that the file is in then, in lower case, or nothing when
/// it cannot be opened.
std::string SetSqliteJournal(const std::filesystem::path& file, const std::string& mode);

// The files that SQLite has open for one database, so that a session can tell whether it still saves into
// the file that its name leads to, through the log and shared memory beside that name, and whether other
// processes use the same file through others.

/// One file that SQLite has open in this process, as it is now.
struct SqliteOpenFile {
    dev_t device = 0;
    ino_t inode = 0;
    /// Whether another process holds a lock in it, asked as this process holds its own, which leaves those
    /// out. Asked only where the caller wants to know.
    bool lockedByOthers = false;
};

/// Each file that SQLite has open in this process under the name `name`, once.
std::vector<SqliteOpenFile> SqliteFilesOpenedAs(const std::string& name, bool askLocks = false);

} // namespace odbc
