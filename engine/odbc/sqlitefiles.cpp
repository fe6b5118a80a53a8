#include "engine/odbc/sqlitefiles.h"

#include "platform/core/scopeexit.h"

#include <cerrno>
#include <cstdarg>
#include <iterator>
#include <limits>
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

/// The bytes of a file that this process holds locked, as disjoint stretches [begin, end).
class LockedBytes {
public:
    void Add(off_t begin, off_t end)
    {
        Remove(begin, end);
        m_stretches.emplace(begin, end);
    }

    void Remove(off_t begin, off_t end)
    {
        auto stretch = m_stretches.lower_bound(begin);
        if (stretch != m_stretches.begin() && std::prev(stretch)->second > begin)
            --stretch;
        while (stretch != m_stretches.end() && stretch->first < end) {
            const auto [from, to] = *stretch;
            stretch = m_stretches.erase(stretch);
            if (from < begin)
                m_stretches.emplace(from, begin);
            if (to > end)
                m_stretches.emplace(end, to);
        }
    }

    bool Empty() const { return m_stretches.empty(); }

private:
    std::map<off_t, off_t> m_stretches;
};

/// The open file description that holds one file's locks.
struct Description {
    int descriptor = -1;
    int callsUnderWay = 0; ///< While a call waits for a lock, the description must stay open.
    LockedBytes locked;
};

using FileId = std::pair<dev_t, ino_t>;

SystemFcntl systemFcntl = nullptr;
std::mutex descriptionsMutex;
std::map<FileId, Description> descriptions;

/// A second open of the file that `descriptor` is open on, which makes a new open file description.
int OpenDescription(int descriptor)
{
    const std::string path = "/proc/self/fd/" + std::to_string(descriptor);
    const int opened = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    return opened >= 0 ? opened : open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
}

/// Closes the descriptions of files that have been removed and hold no lock, before a new one is opened.
/// No other file can take the number of a file while its description is open.
void ForgetRemovedFiles()
{
    for (auto entry = descriptions.begin(); entry != descriptions.end();) {
        struct stat file {};
        const Description& description = entry->second;
        if (description.callsUnderWay == 0 && description.locked.Empty() &&
            fstat(description.descriptor, &file) == 0 && file.st_nlink == 0) {
            close(description.descriptor);
            entry = descriptions.erase(entry);
        } else {
            ++entry;
        }
    }
}

/// The description for the file that `descriptor` is open on, held until Release; nullptr when none can be
/// opened.
Description* Acquire(int descriptor, FileId& id)
{
    struct stat file {};
    if (fstat(descriptor, &file) != 0)
        return nullptr;
    id = {file.st_dev, file.st_ino};
    const std::scoped_lock lock(descriptionsMutex);
    auto entry = descriptions.find(id);
    if (entry == descriptions.end()) {
        ForgetRemovedFiles();
        const int opened = OpenDescription(descriptor);
        if (opened < 0)
            return nullptr;
        entry = descriptions.emplace(id, Description{opened}).first;
    }
    ++entry->second.callsUnderWay;
    return &entry->second;
}

/// The bytes that a lock request covers, from the start of the file.
std::pair<off_t, off_t> Stretch(const struct flock& request)
{
    const off_t end =
        request.l_len == 0 ? std::numeric_limits<off_t>::max() : request.l_start + request.l_len;
    return request.l_len < 0 ? std::pair(end, request.l_start) : std::pair(request.l_start, end);
}

void Release(Description& description, const struct flock* granted)
{
    const std::scoped_lock lock(descriptionsMutex);
    --description.callsUnderWay;
    if (!granted)
        return;
    const auto [begin, end] = Stretch(*granted);
    if (granted->l_type == F_UNLCK)
        description.locked.Remove(begin, end);
    else
        description.locked.Add(begin, end);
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

    auto* request = static_cast<struct flock*>(argument);
    const int descriptionCommand = DescriptionCommand(command);
    if (!descriptionCommand || request->l_whence != SEEK_SET)
        return systemFcntl(descriptor, command, argument);

    FileId id;
    Description* description = Acquire(descriptor, id);
    if (!description)
        return systemFcntl(descriptor, command, argument);

    struct flock asked = *request;
    asked.l_pid = 0; // The kernel refuses a description's lock that names a process.
    const int result = systemFcntl(description->descriptor, descriptionCommand, &asked);
    const int error = errno;
    const bool setting = command != F_GETLK;
    Release(*description, result == 0 && setting ? &asked : nullptr);
    if (result == 0 && !setting)
        *request = asked;
    errno = error;
    return result;
}

/// A forked child holds none of its parent's locks, as with the classic ones; it must not share them either.
void ForgetDescriptionsInTheChild()
{
    for (const auto& [id, description] : descriptions)
        close(description.descriptor);
    descriptions.clear();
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
    if (!systemFcntl)
        return;
    pthread_atfork([] { descriptionsMutex.lock(); }, [] { descriptionsMutex.unlock(); },
                   ForgetDescriptionsInTheChild);
    // Every one of the library's unix file systems shares this table of calls.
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
