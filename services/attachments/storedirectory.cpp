#include "services/attachments/storedirectory.h"

#include "platform/core/fileguard.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// Marks a copy that is still arriving, and the temporary file that it is written to: neither is a document
/// yet.
constexpr std::string_view ArrivingPrefix = core::TemporaryPrefix;

/// An insert writes its copy without a pause, so a copy that nobody has written for this long belongs to an
/// insert that was stopped, and will never be a document.
constexpr auto AbandonedAge = std::chrono::hours(24);

constexpr std::size_t IdCharacters = 128; ///< What the database has room for.
constexpr std::size_t StemBytes = 120;    ///< Leaves room for any number in an id.
constexpr std::size_t NumberCharacters = 3;

using Block = std::array<char, 65536>;

/// A file read block by block. Nothing is opened that no path may lead to (platform/core/fileguard.h), and a
/// pipe that takes a file's place meanwhile is not waited for.
class Reader {
public:
    explicit Reader(const fs::path& file)
    {
        if (core::RefusalFor(file) != core::FileRefusal::None)
            return;
        m_descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat status {};
        if (m_descriptor >= 0 && (fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
            close(m_descriptor);
            m_descriptor = -1;
        }
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }

    /// The next bytes, a whole block unless the file ends; empty at its end, nothing when it cannot be read.
    std::optional<std::string_view> Next(Block& block)
    {
        std::size_t filled = 0;
        while (m_descriptor >= 0 && filled < block.size()) {
            const ssize_t count = read(m_descriptor, block.data() + filled, block.size() - filled);
            if (count == 0)
                break;
            if (count < 0 && errno != EINTR)
                return std::nullopt;
            filled += std::max<ssize_t>(count, 0);
        }
        if (m_descriptor < 0)
            return std::nullopt;
        return std::string_view(block.data(), filled);
    }

private:
    int m_descriptor = -1;
};

bool SameBytes(const fs::path& one, const fs::path& other)
{
    Reader first(one);
    Reader second(other);
    Block firstBlock, secondBlock;
    for (;;) {
        const auto firstBytes = first.Next(firstBlock);
        const auto secondBytes = second.Next(secondBlock);
        if (!firstBytes || !secondBytes || *firstBytes != *secondBytes)
            return false;
        if (firstBytes->empty())
            return true;
    }
}

std::string NumberedName(const std::string& name, int number)
{
    const std::size_t length = core::CountCharacters(name);
    std::string_view stem = core::LeftCharacters(name, length - std::min(length, NumberCharacters));
    if (stem.starts_with(ArrivingPrefix))
        stem.remove_prefix(1);
    return std::string(core::LeftBytes(stem, StemBytes)) + core::Format("%03d", number);
}

/// Writes the whole source into the file; false if either side fails.
bool Fill(std::ostream& file, const fs::path& source)
{
    Reader from(source);
    Block block;
    while (file) {
        const auto bytes = from.Next(block);
        if (!bytes)
            return false;
        if (bytes->empty())
            return true;
        file << *bytes;
    }
    return false;
}

} // namespace

bool IsBareName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos &&
           name.find('\0') == name.npos;
}

bool CopyFile(const fs::path& source, const fs::path& target)
{
    core::ReplacementFile to(target);
    return Fill(to.Stream(), source) && to.Commit();
}

std::optional<fs::path> StoreDirectory::Find(const std::string& id) const
{
    std::error_code ignored;
    if (m_path.empty() || !IsBareName(id) || id.starts_with(ArrivingPrefix) ||
        !fs::is_regular_file(fs::symlink_status(m_path / id, ignored)) ||
        RefusalOf(id) != core::FileRefusal::None)
        return std::nullopt;
    return m_path / id;
}

core::FileRefusal StoreDirectory::RefusalOf(const std::string& id) const
{
    return m_path.empty() || !IsBareName(id) ? core::FileRefusal::None : core::RefusalFor(m_path / id);
}

bool StoreDirectory::Holds(const fs::path& file) const
{
    std::error_code ignored;
    return fs::equivalent(fs::canonical(file, ignored).parent_path(), m_path, ignored);
}

std::vector<std::string> StoreDirectory::Ids() const
{
    std::vector<std::string> ids;
    for (std::string id : Names()) {
        if (Find(id))
            ids.push_back(std::move(id));
    }
    return ids;
}

std::vector<fs::path> StoreDirectory::AbandonedCopies() const
{
    std::vector<fs::path> copies;
    const auto before = fs::file_time_type::clock::now() - AbandonedAge;
    for (const std::string& name : Names()) {
        const fs::path copy = m_path / name;
        std::error_code ignored;
        if (name.starts_with(ArrivingPrefix) && fs::is_regular_file(fs::symlink_status(copy, ignored)) &&
            fs::last_write_time(copy, ignored) < before)
            copies.push_back(copy);
    }
    return copies;
}

std::vector<std::string> StoreDirectory::Names() const
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(m_path, error); !error && entry != end(entry); entry.increment(error))
        names.push_back(entry->path().filename());
    return names;
}

std::optional<StoreDirectory::Addition> StoreDirectory::Add(const fs::path& source) const
{
    // The copy is whole before it gets its name, so nobody meets half a document.
    core::NewFile copy(m_path);
    if (!Fill(copy.Stream(), source))
        return std::nullopt;

    const std::string name = source.filename();
    const bool usable = core::CountCharacters(name) <= IdCharacters && !name.starts_with(ArrivingPrefix);
    int number = 0;
    for (std::string id = usable ? name : NumberedName(name, number++);; id = NumberedName(name, number++)) {
        // Not even a file that is not there yet, such as the journal of a database that lies here.
        if (RefusalOf(id) != core::FileRefusal::None)
            continue;
        const int error = copy.Name(m_path / id);
        if (error == 0)
            return Addition{id, true};
        if (error != EEXIST)
            return std::nullopt;
        if (const auto stored = Find(id); stored && SameBytes(*stored, copy.Contents()))
            return Addition{id, false};
    }
}
