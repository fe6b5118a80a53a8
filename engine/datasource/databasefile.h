// The file that an SQLite database is kept in, and whether a connection may save into it.
//
// SQLite keeps a database's write-ahead log and shared memory beside the file, under the file's name and a
// suffix, and finds them by that name alone. Connections through two names of one file work through two
// logs: neither sees what the other saved, and what one saved may never reach the file. So a connection
// refuses a file that has a second name, or that another process has open under another name, and before
// every save, and again just before its commit, one that no longer has the name it opened, or whose log and
// shared memory are no longer the ones beside that name.
//
// Only the database file's own locks show under every name of the file: the other process is seen by its
// locks there, where the shared memory beside this name holds none of its.
#pragma once

#include "engine/odbc/sqlitefiles.h"

#include <filesystem>
#include <optional>
#include <string>

namespace odbc {
class Connection;
}

namespace datasource {

class DatabaseFile {
public:
    /// The file that the connection's database is kept in, as its driver opened it; nothing where a server
    /// keeps the database.
    static std::optional<DatabaseFile> Of(odbc::Connection& connection);

    const std::filesystem::path& Path() const { return m_path; }

    /// Why nothing may be saved through this process's connections to the file, or nothing: the file no
    /// longer has the name that they opened, or its log and shared memory are no longer the ones beside it.
    /// It costs a few system calls.
    std::string SaveRefusal() const;

    /// Why a connection that has read the file may not be used, or nothing: as SaveRefusal, or the file has a
    /// second name, or another process has it open under another name.
    std::string ConnectionRefusal() const;

    /// Before the connection lets go of a file that SaveRefusal refuses: SQLite moves nothing of a log into a
    /// file that has moved as it closes, and what was saved before would stay in the log beside a name that
    /// leads nowhere. Moved now, it is in the file wherever it is. It waits for the other programs that have
    /// the file open to let go, as long as the data source's Timeout, and keeps them out until the connection
    /// lets go; another connection through this log is left to move it itself. What the transaction holds is
    /// rolled back.
    void EmptyLog(odbc::Connection& connection) const;

private:
    explicit DatabaseFile(std::filesystem::path path);
    std::string OtherNameRefusal() const;

    std::filesystem::path m_path;
    /// What the name led to as the connection was made, for a process whose lock layer does not know what
    /// SQLite has open.
    std::optional<odbc::SqliteOpenFile> m_connected;
};

} // namespace datasource
