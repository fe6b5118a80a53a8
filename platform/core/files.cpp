#include "platform/core/files.h"

#include "platform/core/fileguard.h"
#include "platform/core/scopeexit.h"
#include "platform/core/text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <mutex>
#include <random>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace core {
namespace {

constexpr mode_t PrivateMode = 0600;
constexpr mode_t OrdinaryMode = 0666;

/// Ends the hidden name of a file that is written beside its target.
constexpr std::string_view HiddenSuffix = ".tmp";

/// Of the random part of a hidden name; earlier releases gave eight.
constexpr std::size_t HiddenDigits = 16;
constexpr std::size_t EarlierHiddenDigits = 8;

bool IsHiddenName(std::string_view name)
{
    if (!name.starts_with(TemporaryPrefix))
        return false;
    name.remove_prefix(TemporaryPrefix.size());
    const std::size_t digits = std::min(name.find_first_not_of("0123456789abcdef"), name.size());
    return (digits == HiddenDigits || digits == EarlierHiddenDigits) &&
           (digits == name.size() || name[digits] == '.');
}

/// A writer names its file within moments of its last write, and a save names the copy that it brings into
/// the attachment store within its timeout, so a hidden file that nobody has written or named for this long
/// was left by a process that was killed, and no live one is about to rename it.
constexpr auto AbandonedAge = std::chrono::hours(24);

} // namespace

std::string HiddenName(std::string_view ending)
{
    std::random_device random;
    return std::string(TemporaryPrefix) + Format("%08x%08x", random(), random()) + std::string(ending);
}

std::vector<fs::path> AbandonedFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    DIR* directory = opendir(folder.c_str());
    if (!directory)
        return files;
    const ScopeExit closeDirectory([directory] { closedir(directory); });
    const std::time_t before =
        std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() - AbandonedAge);
    while (const dirent* entry = readdir(directory)) {
        struct stat status {};
        if (!IsHiddenName(entry->d_name) ||
            fstatat(dirfd(directory), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode))
            continue;
        // A hidden name that a file with other names was given, such as the store's arriving copy of bytes
        // that it holds already, is as new as the last change of the file's names, and its bytes older.
        // Should those other names go while a save waits, its copy may be taken too: that save then fails and
        // says so, and the user's file is still there.
        const timespec& written = status.st_nlink > 1 ? status.st_ctim : status.st_mtim;
        if (written.tv_sec < before)
            files.push_back(folder / entry->d_name);
    }
    return files;
}

void SweepAbandoned(const fs::path& folder)
{
    static std::mutex mutex;
    // Never destroyed: a program's static objects may still write files while it ends.
    static std::set<fs::path>& swept = *new std::set<fs::path>;
    // The same folder however it is written.
    fs::path key = folder.lexically_normal();
    if (!key.has_filename())
        key = key.parent_path();
    if (const std::scoped_lock lock(mutex); !swept.insert(key).second)
        return;
    for (const fs::path& file : AbandonedFiles(folder))
        unlink(file.c_str());
}

namespace {

/// Replacing a symbolic link would cut it from the file that it stands for.
fs::path FollowLinks(const fs::path& path)
{
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? path : resolved;
}

} // namespace

int ClaimName(const fs::path& file, const fs::path& name)
{
    if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // Some network file systems cannot rename like that, but those can link.
    if (errno == EEXIST || link(file.c_str(), name.c_str()) != 0)
        return errno;
    unlink(file.c_str());
    return 0;
}

void SyncDirectory(const fs::path& directory)
{
    const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

NewFile::NewFile(const fs::path& folder, FileAccess access) : m_folder(folder)
{
    const mode_t mode = access == FileAccess::Private ? PrivateMode : OrdinaryMode;
    if (!m_folder.empty())
        m_descriptor = open(m_folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (m_descriptor >= 0) {
        m_stream.open(Contents(), std::ios::binary);
        if (m_stream.is_open())
            return;
        // Without /proc, such a file could never be given a name.
        close(m_descriptor);
        m_descriptor = -1;
    } else if (m_folder.empty() || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) {
        m_finished = m_folder.empty() ? EINVAL : errno;
        m_stream.setstate(std::ios::failbit);
        return;
    }

    const fs::path hidden = m_folder / HiddenName(HiddenSuffix);
    m_descriptor = open(hidden.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (m_descriptor < 0) {
        m_finished = errno;
        m_stream.setstate(std::ios::failbit);
        return;
    }
    m_hidden = hidden;
    m_stream.open(m_hidden, std::ios::binary);
}

NewFile::~NewFile()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
    if (!m_hidden.empty())
        unlink(m_hidden.c_str());
}

void NewFile::SetMode(unsigned mode)
{
    if (m_descriptor >= 0)
        fchmod(m_descriptor, mode & ACCESSPERMS);
}

fs::path NewFile::Contents() const
{
    return m_hidden.empty() ? fs::path(Format("/proc/self/fd/%d", m_descriptor)) : m_hidden;
}

int NewFile::Finish()
{
    if (!m_finished) {
        m_stream.close();
        m_finished = !m_stream ? EIO : fsync(m_descriptor) == 0 ? 0 : errno;
    }
    return *m_finished;
}

int NewFile::Link(const fs::path& name) const
{
    return linkat(AT_FDCWD, Contents().c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

int NewFile::Name(const fs::path& name, Naming naming)
{
    if (const int failure = Finish())
        return failure;
    const int error = m_hidden.empty() ? Link(name) : ClaimName(m_hidden, name);
    if (error == 0) {
        m_hidden.clear();
        if (naming == Naming::Lasting)
            SyncDirectory(name.parent_path());
    }
    return error;
}

bool NewFile::Replace(const fs::path& target)
{
    if (Finish() != 0)
        return false;
    if (m_hidden.empty()) {
        // Straight into the target's place while it has none; else beside it first, as no link replaces.
        const int linked = Link(target);
        if (linked == 0) {
            SyncDirectory(target.parent_path());
            return true;
        }
        for (int error = linked; m_hidden.empty();) {
            if (error != EEXIST)
                return false;
            const fs::path hidden = target.parent_path() / HiddenName(HiddenSuffix);
            if ((error = Link(hidden)) == 0)
                m_hidden = hidden;
        }
    }
    if (rename(m_hidden.c_str(), target.c_str()) != 0)
        return false;
    m_hidden.clear();
    SyncDirectory(target.parent_path());
    SweepAbandoned(target.parent_path());
    return true;
}

ReplacementFile::ReplacementFile(const fs::path& target, FileAccess access)
    : m_target(FollowLinks(target)),
      m_file(RefusalFor(m_target) == FileRefusal::None ? m_target.parent_path() : fs::path(), access)
{
    struct stat old {};
    if (access == FileAccess::Ordinary && stat(m_target.c_str(), &old) == 0)
        m_file.SetMode(old.st_mode);
}

bool ReplacementFile::Commit()
{
    return m_file.Replace(m_target);
}

bool WriteFile(const fs::path& path, std::string_view bytes, FileAccess access)
{
    ReplacementFile file(path, access);
    file.Stream() << bytes;
    return file.Commit();
}

std::optional<std::string> ReadFile(const fs::path& path)
{
    if (RefusalFor(path) != FileRefusal::None)
        return std::nullopt;
    // Without waiting for a writer, should the path have become a pipe since it was looked at.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    const ScopeExit closeFile([descriptor] { close(descriptor); });
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    std::string bytes;
    std::array<char, 65536> block;
    for (;;) {
        const ssize_t count = read(descriptor, block.data(), block.size());
        if (count == 0)
            return bytes;
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        if (count > 0)
            bytes.append(block.data(), static_cast<std::size_t>(count));
    }
}

} // namespace core
