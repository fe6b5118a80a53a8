#include "platform/core/files.h"

#include "platform/core/fileguard.h"
#include "platform/core/scopeexit.h"
#include "platform/core/text.h"

#include <array>
#include <cerrno>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace core {
namespace {

constexpr mode_t PrivateMode = 0600;
constexpr mode_t OrdinaryMode = 0666;

/// Replacing a symbolic link would cut it from the file that it stands for.
fs::path FollowLinks(const fs::path& path)
{
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? path : resolved;
}

} // namespace

void SyncDirectory(const fs::path& directory)
{
    const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

ReplacementFile::ReplacementFile(const fs::path& target, FileAccess access) : m_target(FollowLinks(target))
{
    struct stat old {};
    const bool exists = stat(m_target.c_str(), &old) == 0;
    const fs::path temporary =
        m_target.parent_path() / (std::string(TemporaryPrefix) + Format("%08x.tmp", std::random_device()()));
    if (RefusalFor(m_target) == FileRefusal::None) {
        m_descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                            access == FileAccess::Private ? PrivateMode : OrdinaryMode);
    }
    if (m_descriptor < 0) {
        m_stream.setstate(std::ios::failbit);
        return;
    }
    m_temporary = temporary;
    if (exists && access == FileAccess::Ordinary)
        fchmod(m_descriptor, old.st_mode & ACCESSPERMS);
    m_stream.open(m_temporary, std::ios::binary);
}

ReplacementFile::~ReplacementFile()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
    if (!m_temporary.empty())
        unlink(m_temporary.c_str());
}

bool ReplacementFile::Commit()
{
    m_stream.close();
    if (!m_stream || fsync(m_descriptor) != 0 || rename(m_temporary.c_str(), m_target.c_str()) != 0)
        return false;
    m_temporary.clear();
    SyncDirectory(m_target.parent_path());
    return true;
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
