#include "engine/odbc/sqlitefiles.h"

#include "platform/core/scopeexit.h"

#include <algorithm>
#include <cstdarg>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include <fcntl.h>
#include <pthread.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace odbc {
namespace {

using SystemFcntl = int (*)(int, int, ...);
using SystemClose = int (*)(int);

using FileId = std::pair<dev_t, ino_t>;

SystemFcntl systemFcntl = nullptr;
SystemClose systemClose = nullptr;

std::mutex descriptionsMutex;
/// For each file that SQLite locks, the descriptor of the open file description that holds the locks.
std::map<FileId, int> descriptions;
/// SQLite's own descriptors that have asked for a lock, and their files.
std::map<int, FileId> lockingDescriptors;

/// A second open of the file that `descriptor` is open on, which makes a new open file description.
int OpenDescription(int descriptor)
{
    const std::string path = "/proc/self/fd/" + std::to_string(descriptor);
    const int opened = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    return opened >= 0 ? opened : open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
}

/// The description that holds the locks of the file that SQLite's `descriptor` is open on; -1 when none can
/// be opened.
int DescriptionFor(int descriptor)
{
    // Asked each time: a descriptor's number may have come back for another file.
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        return -1;
    const FileId file{status.st_dev, status.st_ino};
    const std::scoped_lock lock(descriptionsMutex);
    auto description = descriptions.find(file);
    if (description == descriptions.end()) {
        const int opened = OpenDescription(descriptor);
        if (opened < 0)
            return -1;
        description = descriptions.emplace(file, opened).first;
    }
    lockingDescriptors.insert_or_assign(descriptor, file);
    return description->second;
}

int DescriptionCommand(int command)
{
    switch (command) {
    case F_SETLK:
        return F_OFD_SETLK;
    case F_SETLKW:
        return F_OFD_SETLKW;
    case F_GETLK:
        return F_OFD_GETLK;
    default:
        return 0;
    }
}

/// Takes the place of fcntl() in SQLite: record locks go to the file's own description, the rest to the
/// system.
int Fcntl(int descriptor, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);

    const int descriptionCommand = DescriptionCommand(command);
    auto* request = static_cast<struct flock*>(argument);
    if (!descriptionCommand || request->l_whence != SEEK_SET)
        return systemFcntl(descriptor, command, argument);
    const int description = DescriptionFor(descriptor);
    if (description < 0)
        return systemFcntl(descriptor, command, argument);

    struct flock asked = *request;
    asked.l_pid = 0; // The kernel refuses a description's lock that names a process.
    const int result = systemFcntl(description, descriptionCommand, &asked);
    if (result == 0 && command == F_GETLK)
        *request = asked;
    return result;
}

/// Takes the place of close() in SQLite. SQLite closes a file's last descriptor to give up what it still
/// holds there, as the classic locks have it, and never closes one while its locks must stay: its last close
/// of the file closes the description. A close anywhere else in the process leaves the locks alone.
int Close(int descriptor)
{
    int released = -1;
    {
        const std::scoped_lock lock(descriptionsMutex);
        if (const auto known = lockingDescriptors.find(descriptor); known != lockingDescriptors.end()) {
            const FileId file = known->second;
            lockingDescriptors.erase(known);
            if (std::ranges::none_of(lockingDescriptors,
                                     [&](const auto& other) { return other.second == file; }))
                released = descriptions.extract(file).mapped();
        }
    }
    if (released >= 0)
        systemClose(released);
    return systemClose(descriptor);
}

/// A forked child holds none of its parent's locks, as with the classic ones; it must not keep them alive
/// either, after its parent has gone.
void ForgetDescriptionsInTheChild()
{
    for (const auto& [file, description] : descriptions)
        close(description);
    descriptions.clear();
    lockingDescriptors.clear();
    descriptionsMutex.unlock();
}

bool KernelHasDescriptionLocks()
{
    const int descriptor = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct flock probe {};
    probe.l_type = F_RDLCK;
    probe.l_whence = SEEK_SET;
    const bool known = fcntl(descriptor, F_OFD_GETLK, &probe) == 0;
    close(descriptor);
    return known;
}

void Install()
{
    sqlite3_vfs* unix = sqlite3_vfs_find(nullptr);
    if (!unix || unix->iVersion < 3 || !unix->xSetSystemCall || !KernelHasDescriptionLocks())
        return;
    systemFcntl = reinterpret_cast<SystemFcntl>(unix->xGetSystemCall(unix, "fcntl"));
    systemClose = reinterpret_cast<SystemClose>(unix->xGetSystemCall(unix, "close"));
    if (!systemFcntl || !systemClose)
        return;
    pthread_atfork([] { descriptionsMutex.lock(); }, [] { descriptionsMutex.unlock(); },
                   ForgetDescriptionsInTheChild);
    // Every one of the library's unix file systems shares this table of calls.
    unix->xSetSystemCall(unix, "close", reinterpret_cast<sqlite3_syscall_ptr>(&Close));
    unix->xSetSystemCall(unix, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&Fcntl));
}

} // namespace

void KeepSqliteLocksWithTheirFiles()
{
    static std::once_flag installed;
    std::call_once(installed, Install);
}

std::string SetSqliteJournal(const std::filesystem::path& file, const std::string& mode)
{
    // A connection of its own: the driver would wait for as long as its data source says while another
    // program reads. This one waits for nothing, as SQLite's connections do by default.
    KeepSqliteLocksWithTheirFiles();
    sqlite3* database = nullptr;
    const core::ScopeExit closeDatabase([&] { sqlite3_close(database); });
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return {};
    const auto journal = [&](const std::string& sql) -> std::optional<std::string> {
        sqlite3_stmt* statement = nullptr;
        const core::ScopeExit finalize([&] { sqlite3_finalize(statement); });
        if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK ||
            sqlite3_step(statement) != SQLITE_ROW)
            return std::nullopt;
        return reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    };
    if (std::optional<std::string> changed = journal("PRAGMA journal_mode = " + mode))
        return *changed;
    // A busy file stays as it is.
    return journal("PRAGMA journal_mode").value_or("");
}

} // namespace odbc
