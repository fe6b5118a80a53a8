#include "platform/core/fileguard.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

namespace fs = std::filesystem;

namespace core {
namespace {

thread_local std::uint64_t refusalsTold = 0;

/// The driver keeps these beside the database, under its name and a suffix.
constexpr const char* CompanionSuffixes[] = {"", "-journal", "-wal", "-shm"};

/// The time of its birth tells a file from one that the system gives its number after it is removed, where
/// the file system keeps that time.
struct Identity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::optional<std::pair<std::int64_t, std::uint32_t>> birth;
    bool operator==(const Identity&) const = default;
};

std::optional<Identity> IdentityOf(const fs::path& path)
{
    struct statx status {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_INO | STATX_BTIME, &status) != 0)
        return std::nullopt;
    Identity identity{makedev(status.stx_dev_major, status.stx_dev_minor), status.stx_ino};
    if (status.stx_mask & STATX_BTIME)
        identity.birth.emplace(status.stx_btime.tv_sec, status.stx_btime.tv_nsec);
    return identity;
}

/// A file that may not exist yet is known by its folder and its name in it, and once it has been seen, by
/// what it is: a database that is renamed while the driver has it open is the database still.
struct GuardedFile {
    fs::path path;
    Identity folder;
    fs::path name;
    std::optional<Identity> guarded; ///< What had the name when the guard began, which the driver opened.
    std::optional<Identity> seen;    ///< What had it when it was last looked at.
};

struct Guard {
    std::mutex mutex;
    std::vector<GuardedFile> files;
};

Guard& TheGuard()
{
    static Guard guard;
    return guard;
}

/// As many as the kernel follows.
constexpr int MostLinks = 40;

/// Links and "..", resolved as far as the path exists, and a link that leads to nothing yet to the file that
/// opening it to write would create.
fs::path Resolved(const fs::path& path)
{
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    std::error_code missing;
    for (int links = 0; !error && links < MostLinks && fs::is_symlink(resolved, missing); ++links)
        resolved = fs::weakly_canonical(resolved.parent_path() / fs::read_symlink(resolved, error), error);
    return error ? path : resolved;
}

bool IsGuarded(const fs::path& path)
{
    const fs::path resolved = Resolved(path);
    const std::optional<Identity> file = IdentityOf(resolved);
    const std::optional<Identity> folder = IdentityOf(resolved.parent_path());

    Guard& guard = TheGuard();
    const std::scoped_lock lock(guard.mutex);
    for (GuardedFile& guarded : guard.files) {
        // The driver makes the journals as it needs them, and removes some again.
        if (std::optional<Identity> now = IdentityOf(guarded.path))
            guarded.seen = std::move(now);
        if (folder && *folder == guarded.folder && resolved.filename() == guarded.name)
            return true;
        // Another name of the same file: a hard link, a folder reached through a mount, or a new name.
        if (file && (guarded.guarded == file || guarded.seen == file))
            return true;
    }
    return false;
}

bool IsOtherThanAFile(const fs::path& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

} // namespace

void GuardDataSourceFiles(const fs::path& database)
{
    const fs::path resolved = Resolved(database);
    const std::optional<Identity> folder = IdentityOf(resolved.parent_path());
    if (!folder)
        return;

    Guard& guard = TheGuard();
    const std::scoped_lock lock(guard.mutex);
    // A database that the process no longer works on is the user's to do with as they like, and its folder's
    // number may be taken by another by now.
    guard.files.clear();
    for (const char* suffix : CompanionSuffixes) {
        fs::path name = resolved.filename();
        name += suffix;
        const fs::path file = resolved.parent_path() / name;
        const std::optional<Identity> identity = IdentityOf(file);
        guard.files.push_back({file, *folder, name, identity, identity});
    }
}

std::string ReadOnlyMountText(const fs::path& file)
{
    struct statvfs system {};
    if (file.empty() || statvfs(file.c_str(), &system) != 0 || !(system.f_flag & ST_RDONLY))
        return {};
    return "The database file " + file.string() +
           " is on a file system that is mounted read-only, where the database driver cannot open it. Mount "
           "it for writing, or copy the database into a folder that can be written.";
}

FileRefusal RefusalFor(const fs::path& path)
{
    if (IsGuarded(path))
        return FileRefusal::DataSourceFile;
    return IsOtherThanAFile(path) ? FileRefusal::NotAFile : FileRefusal::None;
}

std::string RefusalText(FileRefusal refusal, const fs::path& path)
{
    switch (refusal) {
    case FileRefusal::DataSourceFile:
        return "The file " + path.string() +
               " belongs to the database that Korvane works on, and only the database driver may open it. "
               "Choose another file.";
    case FileRefusal::NotAFile:
        return path.string() + " is a device, a pipe or a folder, not a file. Choose a file.";
    case FileRefusal::None:
        break;
    }
    return {};
}

void TellRefusal(const Message& message)
{
    ++refusalsTold;
    ShowMessage(message);
}

RefusalsTold::RefusalsTold() : m_before(refusalsTold) {}

bool RefusalsTold::Any() const
{
    return refusalsTold != m_before;
}

} // namespace core
