#include "engine/datasource/databasefile.h"

#include "engine/odbc/connection.h"
#include "platform/core/text.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace datasource {
namespace {

/// What SQLite keeps beside the database, under its name and these.
constexpr const char* Log = "-wal";
constexpr const char* SharedMemory = "-shm";

/// What `path` leads to now, and how many names that has.
std::optional<odbc::SqliteOpenFile> Now(const fs::path& path, nlink_t* links = nullptr)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    if (links)
        *links = status.st_nlink;
    return odbc::SqliteOpenFile{status.st_dev, status.st_ino};
}

/// Whether each of `opened` is what its name leads to `now`.
bool StillNamed(const std::vector<odbc::SqliteOpenFile>& opened,
                const std::optional<odbc::SqliteOpenFile>& now)
{
    return std::ranges::all_of(opened, [&](const odbc::SqliteOpenFile& file) {
        return now && file.device == now->device && file.inode == now->inode;
    });
}

bool AnyLockedByOthers(const std::vector<odbc::SqliteOpenFile>& files)
{
    return std::ranges::any_of(files, &odbc::SqliteOpenFile::lockedByOthers);
}

fs::path Beside(const fs::path& file, const char* suffix)
{
    fs::path companion = file;
    companion += suffix;
    return companion;
}

constexpr char SecondNames[] =
    "The database file %s has %lu names, hard links in this or other folders. Programs that save through "
    "different names would destroy it, so Korvane does not use it. Remove the other names of the file, "
    "and keep only this one.";
constexpr char Moved[] =
    "The database file %s is no longer where this session opened it: it was moved, renamed or replaced. "
    "Nothing of this change was saved, as programs that use the file where it is now would never see it. "
    "Log on again, to a data source that names the file where it is now.";
constexpr char CompanionMoved[] =
    "The file %s beside the database file %s is no longer the one that this session saves through: it was "
    "moved, renamed or removed. Nothing of this change was saved, as other programs would never see it. "
    "Log on again.";
constexpr char OpenUnderAnotherName[] =
    "Another program has the database file %s open under another name, as the file was moved or linked "
    "while that program worked on it. Saves through two names would be lost, so Korvane does not use the "
    "file now. Log on again once that program has let go of it.";

} // namespace

DatabaseFile::DatabaseFile(fs::path path) : m_path(std::move(path)), m_connected(Now(m_path)) {}

std::optional<DatabaseFile> DatabaseFile::Of(odbc::Connection& connection)
{
    if (!core::StartsWithNoCase(connection.GetInfo(odbc::Info::DbmsName), "SQLite"))
        return std::nullopt;
    std::optional<DatabaseFile> file;
    connection.Query("PRAGMA database_list", {}, [&](const odbc::Row& row) {
        constexpr std::size_t NameColumn = 1;
        constexpr std::size_t PathColumn = 2;
        // A database in memory has no path.
        if (row[NameColumn].text == "main" && !row[PathColumn].text.empty())
            file.emplace(DatabaseFile(row[PathColumn].text));
    });
    return file;
}

std::string DatabaseFile::SaveRefusal() const
{
    std::vector<odbc::SqliteOpenFile> opened = odbc::SqliteFilesOpenedAs(m_path);
    if (opened.empty() && m_connected)
        opened.push_back(*m_connected);
    if (opened.empty() || !StillNamed(opened, Now(m_path)))
        return core::Format(Moved, m_path.c_str());
    for (const char* suffix : {Log, SharedMemory}) {
        const fs::path companion = Beside(m_path, suffix);
        if (!StillNamed(odbc::SqliteFilesOpenedAs(companion), Now(companion)))
            return core::Format(CompanionMoved, companion.c_str(), m_path.c_str());
    }
    return {};
}

std::string DatabaseFile::ConnectionRefusal() const
{
    if (nlink_t links = 0; Now(m_path, &links) && links > 1)
        return core::Format(SecondNames, m_path.c_str(), static_cast<unsigned long>(links));
    if (std::string refusal = SaveRefusal(); !refusal.empty())
        return refusal;
    return OtherNameRefusal();
}

std::string DatabaseFile::OtherNameRefusal() const
{
    using namespace std::chrono_literals;
    // A program that is opening the file or closing it holds the file's lock for a moment without that of
    // the shared memory.
    constexpr int Asks = 5;
    constexpr auto Pause = 20ms;
    for (int ask = 1;; ++ask) {
        const auto memory = odbc::SqliteFilesOpenedAs(Beside(m_path, SharedMemory), true);
        // In the rollback journal every program works on the file itself.
        if (memory.empty() || AnyLockedByOthers(memory) ||
            !AnyLockedByOthers(odbc::SqliteFilesOpenedAs(m_path, true)))
            return {};
        if (ask == Asks)
            return core::Format(OpenUnderAnotherName, m_path.c_str());
        std::this_thread::sleep_for(Pause);
    }
}

void DatabaseFile::EmptyLog(odbc::Connection& connection) const
{
    // Another connection through this log moves it when it finds the file moved in turn.
    if (AnyLockedByOthers(odbc::SqliteFilesOpenedAs(Beside(m_path, SharedMemory), true)))
        return;
    const auto ignore = [](const odbc::Row&) {};
    try {
        connection.OutsideTransaction([&] {
            // The file's own lock, held until the connection lets go, waits for every other program that has
            // the file open, and keeps them out meanwhile: they would read it as it is written, through a log
            // of their own that knows nothing of this one.
            connection.Query("PRAGMA locking_mode = EXCLUSIVE", {}, ignore);
            connection.Execute("BEGIN IMMEDIATE");
            connection.Execute("COMMIT");
            connection.Query("PRAGMA wal_checkpoint(TRUNCATE)", {}, ignore);
        });
    } catch (const odbc::Error&) {
        // Another program kept the file open for longer than the data source waits.
    }
}

} // namespace datasource
