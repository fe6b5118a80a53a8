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
// unlock cannot release the other's. Which kind a file gets is decided from what the library knows, never
// from asking the kernel who holds a lock, whose answer another program's locks on the same bytes can hide.
// The files that the process had open when the library came (a host that loads it at run time after its own
// connections have read) are listed once, in /proc, or without it by asking each descriptor up to the
// process's limit. The classic locks that the process holds in one of those, which /proc lists exactly, move
// to a description at SQLite's first lock call for the file, and for a database's shared lock with its
// shared memory. Where they cannot move, the file stays on classic locks until SQLite's last close of it: a
// write lock (a transaction open across the library's coming) cannot, and without /proc none can. A lock that
// needs a description where the process has no descriptor left fails with EMFILE, which SQLite reports at
// once as an I/O error.
//
// Only the system's SQLite library is reached: a copy of SQLite built into a host keeps classic locks, and
// must not share files with it.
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
/// close, and the program says so once. The engine then saves nothing into a file that stays in a log.
const char* SqliteJournal();

/// Whether SQLite's last open of a file, or its last lock call that needed a new descriptor, on this thread
/// failed because the process has as many files open as it may. It stays so until SQLite opens a file or
/// takes a lock.
bool SqliteRanOutOfDescriptors();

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
