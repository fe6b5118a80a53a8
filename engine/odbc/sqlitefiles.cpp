#include "engine/odbc/sqlitefiles.h"

#include "platform/core/scopeexit.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <sqlite3.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace odbc {
namespace {

using SystemFcntl = int (*)(int, int, ...);
using SystemClose = int (*)(int);
using SystemOpen = int (*)(const char*, int, int);

using FileId = std::pair<dev_t, ino_t>;

/// Set before the hooks are: a hook may run on another thread as soon as SQLite's table names it.
std::atomic<SystemFcntl> systemFcntl = nullptr;
std::atomic<SystemClose> systemClose = nullptr;
std::atomic<SystemOpen> systemOpen = nullptr;

/// How this process holds the locks of one file that SQLite locks.
struct LockedFile {
    /// -1 for the classic locks, which the process held already when the first lock call came here.
    int description = -1;
    /// The descriptor of SQLite's that `description` duplicates, while it is open: the two share the open
    /// file description and its locks.
    int original = -1;
};

// Never destroyed: SQLite closes files while the process ends, also after this library's static objects are
// gone, for a host whose own came before it.
std::mutex filesMutex;
std::map<FileId, LockedFile>& files = *new std::map<FileId, LockedFile>;
/// SQLite's own descriptors that have asked for a lock, and their files.
std::map<int, FileId>& lockingDescriptors = *new std::map<int, FileId>;
/// The names under which SQLite opened its descriptors.
std::map<int, std::string>& openedNames = *new std::map<int, std::string>;

/// Whether this process holds classic locks in the file that `descriptor` is open on. Asked as a
/// description that holds nothing there, the kernel names the first lock in a stretch that keeps it out: a
/// process's classic lock with that process, a description's with -1. Either side of another's lock is
/// asked again.
bool HoldsClassicLocks(int descriptor)
{
    const pid_t self = getpid();
    std::vector<std::pair<off_t, off_t>> stretches{{0, 0}}; // Start and length; a length of 0 is to the end.
    while (!stretches.empty()) {
        const auto [start, length] = stretches.back();
        stretches.pop_back();
        struct flock probe {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        probe.l_start = start;
        probe.l_len = length;
        if (systemFcntl.load(std::memory_order_acquire)(descriptor, F_OFD_GETLK, &probe) != 0 ||
            probe.l_type == F_UNLCK)
            continue;
        if (probe.l_pid == self)
            return true;
        if (probe.l_start > start)
            stretches.emplace_back(start, probe.l_start - start);
        if (probe.l_len != 0 && (length == 0 || probe.l_start + probe.l_len < start + length))
            stretches.emplace_back(probe.l_start + probe.l_len,
                                   length == 0 ? 0 : start + length - probe.l_start - probe.l_len);
    }
    return false;
}

/// A new open file description of the file that SQLite's `descriptor` is open on, `file`, or -1.
///
/// Opened again under the name that SQLite gave, where that still leads to the file: a description of its own
/// is closed in a forked child, whereas SQLite's own lives on there in its memory map of the -shm file. A
/// file that SQLite opened before the library came, or that has lost its name, is held through a duplicate
/// of SQLite's descriptor instead.
LockedFile OpenDescription(int descriptor, const FileId& file)
{
    const auto noDescriptorLeft = [] { return errno == EMFILE || errno == ENFILE; };
    if (const auto name = openedNames.find(descriptor); name != openedNames.end()) {
        int opened = open(name->second.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
        if (opened < 0 && !noDescriptorLeft())
            opened = open(name->second.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        if (opened < 0 && noDescriptorLeft())
            return {};
        struct stat status {};
        if (opened >= 0 && fstat(opened, &status) == 0 && FileId{status.st_dev, status.st_ino} == file)
            return {opened, -1};
        if (opened >= 0)
            close(opened);
    }
    return {fcntl(descriptor, F_DUPFD_CLOEXEC, 0), descriptor};
}

/// How the locks of the file that SQLite's `descriptor` is open on are held, decided at the first lock call
/// for the file and kept until SQLite's last close of it; nothing while no description can be made.
std::optional<LockedFile> LocksOf(int descriptor)
{
    // Asked each time: a descriptor's number may have come back for another file.
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        return LockedFile{};
    const FileId file{status.st_dev, status.st_ino};
    const std::scoped_lock lock(filesMutex);
    auto known = files.find(file);
    if (known == files.end()) {
        LockedFile locks;
        if (!HoldsClassicLocks(descriptor)) {
            locks = OpenDescription(descriptor, file);
            if (locks.description < 0)
                return std::nullopt;
        }
        known = files.emplace(file, locks).first;
    }
    lockingDescriptors.insert_or_assign(descriptor, file);
    return known->second;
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

/// A lock call for a file that holds nothing in this process and has no description: a file descriptor
/// could not be spared for one.
int WithoutDescription(int descriptor, int command, struct flock& request)
{
    if (command == F_GETLK) {
        struct flock asked = request;
        asked.l_pid = 0;
        const int result = systemFcntl.load(std::memory_order_acquire)(descriptor, F_OFD_GETLK, &asked);
        if (result == 0)
            request = asked;
        return result;
    }
    if (request.l_type == F_UNLCK)
        return 0;
    // SQLite takes this for busy, and tries again as it would for another program's lock.
    errno = EAGAIN;
    return -1;
}

/// Takes the place of fcntl() in SQLite: record locks go to the file's kind of lock, the rest to the system.
int Fcntl(int descriptor, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);

    const SystemFcntl system = systemFcntl.load(std::memory_order_acquire);
    const int descriptionCommand = DescriptionCommand(command);
    auto* request = static_cast<struct flock*>(argument);
    if (!descriptionCommand || request->l_whence != SEEK_SET)
        return system(descriptor, command, argument);
    const std::optional<LockedFile> locks = LocksOf(descriptor);
    if (!locks)
        return WithoutDescription(descriptor, command, *request);
    if (locks->description < 0)
        return system(descriptor, command, argument);

    struct flock asked = *request;
    asked.l_pid = 0; // The kernel refuses a description's lock that names a process.
    const int result = system(locks->description, descriptionCommand, &asked);
    if (result == 0 && command == F_GETLK)
        *request = asked;
    return result;
}

/// Takes the place of close() in SQLite. SQLite closes a file's last descriptor to give up what it still
/// holds there, as the classic locks have it, and never closes one while its locks must stay: its last close
/// of the file closes the description, and a later lock call decides the file's kind afresh.
int Close(int descriptor)
{
    int released = -1;
    {
        const std::scoped_lock lock(filesMutex);
        openedNames.erase(descriptor);
        if (const auto known = lockingDescriptors.find(descriptor); known != lockingDescriptors.end()) {
            const FileId file = known->second;
            lockingDescriptors.erase(known);
            if (std::ranges::none_of(lockingDescriptors,
                                     [&](const auto& other) { return other.second == file; }))
                released = files.extract(file).mapped().description;
            else if (const auto locked = files.find(file); locked->second.original == descriptor)
                locked->second.original = -1;
        }
    }
    const SystemClose system = systemClose.load(std::memory_order_acquire);
    if (released >= 0)
        system(released);
    return system(descriptor);
}

/// Takes the place of open() in SQLite, to learn the names of its files.
int Open(const char* name, int flags, int mode)
{
    const int descriptor = systemOpen.load(std::memory_order_acquire)(name, flags, mode);
    if (descriptor >= 0) {
        const std::scoped_lock lock(filesMutex);
        openedNames.insert_or_assign(descriptor, name);
    }
    return descriptor;
}

/// A forked child holds none of its parent's locks, as with the classic ones; it must not keep them alive
/// either, after its parent has gone. The description that holds them is SQLite's own, which the child has
/// inherited too: the child's copy of that descriptor is left pointing at nothing of the file's.
void ForgetLocksInTheChild()
{
    const int nothing = eventfd(0, EFD_CLOEXEC);
    for (const auto& [file, locks] : files) {
        if (locks.description < 0)
            continue;
        close(locks.description);
        struct stat status {};
        if (locks.original >= 0 && nothing >= 0 && fstat(locks.original, &status) == 0 &&
            FileId{status.st_dev, status.st_ino} == file)
            dup3(nothing, locks.original, O_CLOEXEC);
    }
    if (nothing >= 0)
        close(nothing);
    files.clear();
    lockingDescriptors.clear();
    openedNames.clear();
    filesMutex.unlock();
}

bool KernelHasDescriptionLocks()
{
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0)
        return false;
    struct flock probe {};
    probe.l_type = F_RDLCK;
    probe.l_whence = SEEK_SET;
    const bool known = fcntl(pipe[0], F_OFD_GETLK, &probe) == 0;
    close(pipe[0]);
    close(pipe[1]);
    return known;
}

/// Puts the hooks into SQLite's table of system calls, and returns the journal that goes with the locks.
const char* Install()
{
    // Every one of the library's unix file systems shares this table of calls.
    sqlite3_vfs* unix = sqlite3_vfs_find("unix");
    const auto call = [&](const char* name) {
        return unix && unix->iVersion >= 3 && unix->xGetSystemCall ? unix->xGetSystemCall(unix, name)
                                                                   : nullptr;
    };
    const auto fcntlCall = reinterpret_cast<SystemFcntl>(call("fcntl"));
    const auto closeCall = reinterpret_cast<SystemClose>(call("close"));
    const auto openCall = reinterpret_cast<SystemOpen>(call("open"));
    if (!fcntlCall || !closeCall || !openCall || !KernelHasDescriptionLocks()) {
        std::fputs("Korvane: this system cannot keep SQLite's locks apart from other closes of its files, so "
                   "SQLite databases are kept in the rollback journal.\n",
                   stderr);
        return "delete";
    }
    systemFcntl.store(fcntlCall, std::memory_order_release);
    systemClose.store(closeCall, std::memory_order_release);
    systemOpen.store(openCall, std::memory_order_release);
    pthread_atfork([] { filesMutex.lock(); }, [] { filesMutex.unlock(); }, ForgetLocksInTheChild);
    unix->xSetSystemCall(unix, "open", reinterpret_cast<sqlite3_syscall_ptr>(&Open));
    unix->xSetSystemCall(unix, "close", reinterpret_cast<sqlite3_syscall_ptr>(&Close));
    unix->xSetSystemCall(unix, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&Fcntl));
    return "wal";
}

/// As the library is loaded, after everything above is set up, before any code of the process can lock
/// through SQLite.
const char* const processJournal = Install();

} // namespace

const char* SqliteJournal()
{
    return processJournal;
}

std::string SetSqliteJournal(const std::filesystem::path& file, const std::string& mode)
{
    // A connection of its own: the driver would wait for as long as its data source says while another
    // program reads. This one waits for nothing, as SQLite's connections do by default.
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

// The files that SQLite has open for one database.

namespace {

/// Whether another process holds a lock in `file`, which SQLite's `descriptor` is open on. Asked through the
/// description that holds this process's locks there, whose own the kernel leaves out; where the process
/// holds classic locks, as a classic lock, for which it leaves out the process's. With `filesMutex` held.
bool LockedByOthers(int descriptor, const FileId& file)
{
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    const SystemFcntl system = systemFcntl.load(std::memory_order_acquire);
    int result = 0;
    // A file without an entry holds nothing in this process.
    if (const auto locks = files.find(file); locks == files.end())
        result = system(descriptor, F_OFD_GETLK, &probe);
    else if (locks->second.description < 0)
        result = system(descriptor, F_GETLK, &probe);
    else
        result = system(locks->second.description, F_OFD_GETLK, &probe);
    return result == 0 && probe.l_type != F_UNLCK;
}

} // namespace

std::vector<SqliteOpenFile> SqliteFilesOpenedAs(const std::string& name, bool askLocks)
{
    std::vector<SqliteOpenFile> opened;
    const std::scoped_lock lock(filesMutex);
    for (const auto& [descriptor, openedName] : openedNames) {
        struct stat status {};
        if (openedName != name || fstat(descriptor, &status) != 0)
            continue;
        const FileId file{status.st_dev, status.st_ino};
        if (std::ranges::none_of(opened, [&](const SqliteOpenFile& known) {
                return known.device == file.first && known.inode == file.second;
            }))
            opened.push_back({file.first, file.second, askLocks && LockedByOthers(descriptor, file)});
    }
    return opened;
}

} // namespace odbc
