#include "engine/odbc/sqlitefiles.h"

#include "platform/core/scopeexit.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sqlite3.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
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

// The state of each file that SQLite locks in this process, and its changes:
//
//   From               Event                                                   To
//   (none)             SQLite's first lock call for a file that the process    Classic
//                      had open before the layer came, where the classic
//                      locks that it holds there cannot move: one is a write
//                      lock, or /proc cannot list them
//   (none)             the same, where they can: they move to a description    SharedDescription
//   (none)             the first lock call for any other file, where the       OwnDescription
//                      name that SQLite opened it by still leads to it
//   (none)             the same, where the name leads elsewhere or nowhere     SharedDescription
//   (none)             the first lock call, with no descriptor to spare for    (none); the call fails
//                      a description                                           with EMFILE
//   (none)             the shared memory of a database that the process had    SharedDescription
//                      open before moves to a description: so does the
//                      database's shared lock, which SQLite never asks again
//   SharedDescription  SQLite closes `original`, and keeps another of its      OwnDescription
//                      descriptors of the file open
//   any                SQLite closes its last descriptor of the file           (none), closing the
//                                                                              description
//
// In Classic, SQLite's lock calls go to the system as they stand; in the others, to the F_OFD_* calls on the
// description. A file is in one state at a time: the process never holds both kinds of lock on it.
enum class FileState {
    /// The process's classic locks, which it held in the file already as the layer came and cannot move.
    Classic,
    /// A description that the layer opened of the file, and that only the layer has.
    OwnDescription,
    /// A duplicate of SQLite's descriptor `original`, with which it shares the open file description.
    SharedDescription,
};

/// How this process holds the locks of one file that SQLite locks.
struct LockedFile {
    FileState state = FileState::Classic;
    /// Where the locks are held, in either description state.
    int description = -1;
    /// SQLite's descriptor that `description` duplicates, in SharedDescription.
    int original = -1;
};

// Never destroyed: SQLite closes files while the process ends, also after this library's static objects are
// gone, for a host whose own came before it.
std::mutex filesMutex;
std::map<FileId, LockedFile>& files = *new std::map<FileId, LockedFile>;
/// SQLite's own descriptors that have asked for a lock, and their files.
std::map<int, FileId>& lockingDescriptors = *new std::map<int, FileId>;
/// SQLite's descriptors opened since the layer came, and the names it opened them by.
std::map<int, std::string>& openedNames = *new std::map<int, std::string>;
/// The files that the process had open when the layer came, by descriptor, for as long as those stay open:
/// SQLite may hold classic locks there, which no later call can tell apart from another program's.
std::map<int, FileId>& earlierDescriptors = *new std::map<int, FileId>;

std::optional<FileId> FileOf(int descriptor)
{
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

/// Whether the call that just failed did for want of a file descriptor.
bool NoDescriptorLeft()
{
    return errno == EMFILE || errno == ENFILE;
}

/// Whether the process may hold classic locks in `file`: a descriptor of it open since before the layer came
/// is still open. One whose number has come back for another file is forgotten.
bool OpenSinceEarlier(const FileId& file)
{
    std::erase_if(earlierDescriptors, [&](const auto& earlier) {
        return earlier.second == file && FileOf(earlier.first) != file;
    });
    return std::ranges::any_of(earlierDescriptors,
                               [&](const auto& earlier) { return earlier.second == file; });
}

/// A description for the locks of `file`, which SQLite's `descriptor` is open on; nothing while no descriptor
/// is left for one.
///
/// Opened again under the name that SQLite gave, where that still leads to the file: a description of its own
/// is closed in a forked child, whereas SQLite's own lives on there in its memory map of the -shm file. A
/// file that has lost its name, or that SQLite opened before the layer came, is held through a duplicate of
/// SQLite's descriptor instead.
std::optional<LockedFile> OpenDescription(int descriptor, const FileId& file)
{
    if (const auto name = openedNames.find(descriptor); name != openedNames.end()) {
        int opened = open(name->second.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
        if (opened < 0 && !NoDescriptorLeft())
            opened = open(name->second.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        if (opened < 0 && NoDescriptorLeft())
            return std::nullopt;
        if (opened >= 0 && FileOf(opened) == file)
            return LockedFile{.state = FileState::OwnDescription, .description = opened};
        if (opened >= 0)
            close(opened);
    }
    const int duplicate = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (duplicate < 0)
        return std::nullopt;
    return LockedFile{
        .state = FileState::SharedDescription, .description = duplicate, .original = descriptor};
}

/// The classic locks that the process holds through `descriptor`, as the kernel lists them; nothing where
/// the list cannot be read, with errno saying why.
std::optional<std::vector<struct flock>> ClassicLocksThrough(int descriptor)
{
    std::FILE* listing = std::fopen(("/proc/self/fdinfo/" + std::to_string(descriptor)).c_str(), "re");
    if (!listing)
        return std::nullopt;
    std::vector<struct flock> locks;
    // lock:  1: POSIX  ADVISORY  READ 1234 fe:00:5678 128 128, where the end may be EOF.
    char line[256];
    while (std::fgets(line, sizeof line, listing)) {
        char kind[16] = {}, mode[16] = {}, end[32] = {};
        long long start = 0;
        if (std::sscanf(line, "lock: %*d: %15s %*s %15s %*d %*s %lld %31s", kind, mode, &start, end) != 4 ||
            std::strcmp(kind, "POSIX") != 0)
            continue;
        struct flock lock {};
        lock.l_type = std::strcmp(mode, "WRITE") == 0 ? F_WRLCK : F_RDLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = start;
        lock.l_len = std::strcmp(end, "EOF") == 0 ? 0 : std::atoll(end) - start + 1;
        locks.push_back(lock);
    }
    std::fclose(listing);
    return locks;
}

/// The state of a file that the process had open before the layer came, as SQLite's `descriptor` first
/// asks to lock it, or nothing while no descriptor is left to learn it: the classic locks that the process
/// holds there, which the kernel lists exactly, move to a description of the file, so that no close drops
/// them from then on. They are taken there first and let go of as classic locks after, so that no other
/// program can come between. A write lock stays: a description cannot take it beside the process's own, and
/// letting it go first would let another writer in, so the file stays on classic locks, as it does where the
/// kernel's list cannot be read.
std::optional<LockedFile> TakeOver(int descriptor, const FileId& file)
{
    std::vector<struct flock> held;
    for (const auto& [earlier, itsFile] : earlierDescriptors) {
        if (itsFile != file)
            continue;
        const std::optional<std::vector<struct flock>> through = ClassicLocksThrough(earlier);
        if (!through && NoDescriptorLeft())
            return std::nullopt;
        if (!through)
            return LockedFile{};
        held.insert(held.end(), through->begin(), through->end());
    }
    if (std::ranges::any_of(held, [](const struct flock& lock) { return lock.l_type == F_WRLCK; }))
        return LockedFile{};
    std::optional<LockedFile> locks = OpenDescription(descriptor, file);
    if (!locks)
        return std::nullopt;
    const SystemFcntl system = systemFcntl.load(std::memory_order_acquire);
    for (struct flock lock : held) {
        if (system(locks->description, F_OFD_SETLK, &lock) != 0) {
            close(locks->description);
            return LockedFile{};
        }
    }
    for (struct flock lock : held) {
        lock.l_type = F_UNLCK;
        system(descriptor, F_SETLK, &lock);
    }
    return locks;
}

/// Takes over the locks of the database whose shared memory SQLite's earlier `memory` is open on. In a
/// write-ahead log, the process holds the database's shared lock from its first read to its last close and
/// never asks for it again, yet another program that found it gone would take the log for its own to
/// remove. SQLite names the shared memory after the database.
void TakeOverTheDatabaseOf(int memory)
{
    constexpr std::string_view Suffix = "-shm";
    char name[PATH_MAX + 1] = {};
    const ssize_t length =
        readlink(("/proc/self/fd/" + std::to_string(memory)).c_str(), name, sizeof name - 1);
    const std::string_view memoryName(name, std::max<ssize_t>(length, 0));
    struct stat status {};
    if (!memoryName.ends_with(Suffix) ||
        stat(std::string(memoryName.substr(0, memoryName.size() - Suffix.size())).c_str(), &status) != 0)
        return;
    const FileId database{status.st_dev, status.st_ino};
    if (files.contains(database) || !OpenSinceEarlier(database))
        return;
    const auto earlier =
        std::ranges::find_if(earlierDescriptors, [&](const auto& its) { return its.second == database; });
    const std::optional<LockedFile> locks = TakeOver(earlier->first, database);
    if (!locks || locks->state == FileState::Classic)
        return;
    files.emplace(database, *locks);
    // Its state lasts until SQLite has closed them all.
    for (const auto& [descriptor, itsFile] : earlierDescriptors)
        if (itsFile == database)
            lockingDescriptors.insert_or_assign(descriptor, database);
}

/// The state of the file that SQLite's `descriptor` is open on, decided at the first lock call for the file
/// from what the layer knows of the process's descriptors, and kept until SQLite's last close of it; nothing
/// while no description can be made.
std::optional<LockedFile> LocksOf(int descriptor)
{
    // Asked each time: a descriptor's number may have come back for another file.
    const std::optional<FileId> file = FileOf(descriptor);
    if (!file)
        return LockedFile{};
    const std::scoped_lock lock(filesMutex);
    auto known = files.find(*file);
    if (known == files.end()) {
        // What the open hook has not seen was open before the layer came.
        const bool earlier = !openedNames.contains(descriptor);
        if (earlier)
            earlierDescriptors.insert_or_assign(descriptor, *file);
        const bool openBefore = earlier || OpenSinceEarlier(*file);
        const std::optional<LockedFile> locks =
            openBefore ? TakeOver(descriptor, *file) : OpenDescription(descriptor, *file);
        if (!locks)
            return std::nullopt;
        known = files.emplace(*file, *locks).first;
        if (openBefore && locks->state != FileState::Classic)
            TakeOverTheDatabaseOf(descriptor);
    }
    lockingDescriptors.insert_or_assign(descriptor, *file);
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

/// Whether SQLite's last open of a file, or its last lock call that needed a description, on this thread
/// found no descriptor left; until it opens a file or takes a lock.
thread_local bool descriptorsRanOut = false;

/// A lock call for a file that holds nothing in this process and has no description: a file descriptor
/// could not be spared for one. Told busy, SQLite would try again and again, for seconds, where nothing
/// else holds what it waits for; told of an error, it gives up at once. An unlock has nothing to release.
int WithoutDescription(const struct flock& request)
{
    if (request.l_type == F_UNLCK)
        return 0;
    descriptorsRanOut = true;
    errno = EMFILE;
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
        return WithoutDescription(*request);
    int result = 0;
    if (locks->state == FileState::Classic) {
        result = system(descriptor, command, argument);
    } else {
        struct flock asked = *request;
        asked.l_pid = 0; // The kernel refuses a description's lock that names a process.
        result = system(locks->description, descriptionCommand, &asked);
        if (result == 0 && command == F_GETLK)
            *request = asked;
    }
    if (result == 0 && command != F_GETLK && request->l_type != F_UNLCK)
        descriptorsRanOut = false;
    return result;
}

/// Takes the place of close() in SQLite. SQLite closes a file's last descriptor to give up what it still
/// holds there, as the classic locks have it, and never closes one while its locks must stay: its last close
/// of the file closes the description, and a later lock call decides the file's kind afresh.
int Close(int descriptor)
{
    std::optional<LockedFile> released;
    {
        const std::scoped_lock lock(filesMutex);
        openedNames.erase(descriptor);
        earlierDescriptors.erase(descriptor);
        if (const auto known = lockingDescriptors.find(descriptor); known != lockingDescriptors.end()) {
            const FileId file = known->second;
            lockingDescriptors.erase(known);
            LockedFile& locks = files.at(file);
            if (std::ranges::none_of(lockingDescriptors,
                                     [&](const auto& other) { return other.second == file; }))
                released = files.extract(file).mapped();
            else if (locks.state == FileState::SharedDescription && locks.original == descriptor)
                // The duplicate is all that is left of the description.
                locks = {.state = FileState::OwnDescription, .description = locks.description};
        }
    }
    const SystemClose system = systemClose.load(std::memory_order_acquire);
    if (released && released->state != FileState::Classic)
        system(released->description);
    return system(descriptor);
}

/// Takes the place of open() in SQLite, to learn the names of its files.
int Open(const char* name, int flags, int mode)
{
    const int descriptor = systemOpen.load(std::memory_order_acquire)(name, flags, mode);
    descriptorsRanOut = descriptor < 0 && (errno == EMFILE || errno == ENFILE);
    if (descriptor >= 0) {
        const std::scoped_lock lock(filesMutex);
        openedNames.insert_or_assign(descriptor, name);
        earlierDescriptors.erase(descriptor);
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
        if (locks.state == FileState::Classic)
            continue;
        close(locks.description);
        if (locks.state == FileState::SharedDescription && nothing >= 0 && FileOf(locks.original) == file) {
            dup3(nothing, locks.original, O_CLOEXEC);
            openedNames.erase(locks.original);
        }
    }
    if (nothing >= 0)
        close(nothing);
    // The child holds no locks, neither classic nor of a description: its files' states are decided afresh.
    files.clear();
    lockingDescriptors.clear();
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

/// The files that the process has open: listed in /proc where it can be, and else asked descriptor by
/// descriptor up to the process's limit. A descriptor above the limit, left from before it was lowered, is
/// seen only in /proc.
std::map<int, FileId> OpenFiles()
{
    std::map<int, FileId> open;
    const auto add = [&](int descriptor, const struct stat& status) {
        // SQLite locks regular files only, and the listing is a folder.
        if (S_ISREG(status.st_mode))
            open.emplace(descriptor, FileId{status.st_dev, status.st_ino});
    };
    struct stat status {};
    if (DIR* listing = opendir("/proc/self/fd")) {
        // Each entry leads to its open file, also one that has lost its name. Followed rather than asked
        // through the descriptor, which another thread may be closing meanwhile.
        while (const dirent* entry = readdir(listing))
            if (std::isdigit(static_cast<unsigned char>(entry->d_name[0])) &&
                stat((std::string("/proc/self/fd/") + entry->d_name).c_str(), &status) == 0)
                add(std::atoi(entry->d_name), status);
        closedir(listing);
        return open;
    }
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    for (rlim_t descriptor = 0; descriptor < std::min<rlim_t>(limit.rlim_cur, INT_MAX); ++descriptor)
        if (fstat(static_cast<int>(descriptor), &status) == 0)
            add(static_cast<int>(descriptor), status);
    return open;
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
    // Another thread may be in SQLite meanwhile: the files are listed after the hooks are in, so that each of
    // its descriptors is either listed or seen by the open hook, and no hook decides before the list is made.
    const std::scoped_lock lock(filesMutex);
    unix->xSetSystemCall(unix, "open", reinterpret_cast<sqlite3_syscall_ptr>(&Open));
    unix->xSetSystemCall(unix, "close", reinterpret_cast<sqlite3_syscall_ptr>(&Close));
    unix->xSetSystemCall(unix, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&Fcntl));
    earlierDescriptors = OpenFiles();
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

bool SqliteRanOutOfDescriptors()
{
    return descriptorsRanOut;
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
