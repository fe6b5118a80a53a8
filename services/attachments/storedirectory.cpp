#include "services/attachments/storedirectory.h"

#include "platform/core/fileguard.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// Marks a copy that is still arriving, and the temporary file that it is written to: neither is a document
/// yet.
constexpr std::string_view ArrivingPrefix = core::TemporaryPrefix;

/// Ends the name of an arriving copy.
constexpr std::string_view ArrivingSuffix = ".arriving";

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
    std::error_code oneError, otherError;
    if (fs::file_size(one, oneError) != fs::file_size(other, otherError) || oneError || otherError)
        return false;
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

/// The `index`th id that a file of this name may have: its own name where that can be an id, and then the
/// numbered ones.
std::string CandidateId(const std::string& name, int index)
{
    const int usable = core::CountCharacters(name) <= IdCharacters && !name.starts_with(ArrivingPrefix);
    return usable && index == 0 ? name : NumberedName(name, index - usable);
}

/// A new name for an arriving copy, which tells the index of the first id that is to be tried for it.
std::string ArrivingName(int index)
{
    return core::HiddenName(core::Format(".%d", index) + std::string(ArrivingSuffix));
}

/// The index that the name of an arriving copy tells.
int FirstIndexOf(std::string_view arriving)
{
    arriving.remove_suffix(ArrivingSuffix.size());
    int index = 0;
    const std::string_view digits = arriving.substr(arriving.find_last_of('.') + 1);
    std::from_chars(digits.data(), digits.data() + digits.size(), index);
    return std::max(index, 0);
}

/// Gives the file a new arriving name in the folder; returns it, or nothing.
std::optional<std::string> NameArriving(const std::function<int(const fs::path&)>& name,
                                        const fs::path& folder, int index)
{
    for (;;) {
        std::string arriving = ArrivingName(index);
        const int error = name(folder / arriving);
        if (error == 0)
            return arriving;
        if (error != EEXIST)
            return std::nullopt;
    }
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

std::vector<std::string> StoreDirectory::Names() const
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(m_path, error); !error && entry != end(entry); entry.increment(error))
        names.push_back(entry->path().filename());
    return names;
}

std::optional<std::string> StoreDirectory::Receive(const fs::path& source) const
{
    const std::string name = source.filename();
    int index = 0;
    for (;; ++index) {
        const std::string id = CandidateId(name, index);
        // Not even a file that is not there yet, such as the journal of a database that lies here.
        if (RefusalOf(id) != core::FileRefusal::None)
            continue;
        std::error_code ignored;
        if (!fs::exists(fs::symlink_status(m_path / id, ignored)))
            break;
        const std::optional<fs::path> stored = Find(id);
        if (!stored)
            continue;
        // The bytes are compared through the second name, so that they are those of the file that it names.
        const std::optional<std::string> linked = NameArriving(
            [&](const fs::path& arriving) {
                return link(stored->c_str(), arriving.c_str()) == 0 ? 0 : errno;
            },
            m_path, index);
        if (!linked)
            break; // A file system without links gets a copy, and compares it when it is named.
        if (SameBytes(m_path / *linked, source))
            return linked;
        unlink((m_path / *linked).c_str());
    }

    // The copy is whole, and on the disk, before it gets its name, so nobody meets half a document. That
    // name need not outlast a crash, which takes the save with it: Name makes the copy's id last, in the
    // writers' turn.
    core::NewFile copy(m_path);
    if (!Fill(copy.Stream(), source))
        return std::nullopt;
    return NameArriving([&](const fs::path& arriving) { return copy.Name(arriving, core::Naming::Passing); },
                        m_path, index);
}

std::optional<fs::path> StoreDirectory::Arriving(const std::string& name) const
{
    std::error_code ignored;
    if (m_path.empty() || !IsBareName(name) || !name.starts_with(ArrivingPrefix) ||
        !name.ends_with(ArrivingSuffix) || !fs::is_regular_file(fs::symlink_status(m_path / name, ignored)))
        return std::nullopt;
    return m_path / name;
}

std::optional<StoreDirectory::Addition> StoreDirectory::Name(const std::string& arriving,
                                                             const std::string& name) const
{
    const std::optional<fs::path> copy = Arriving(arriving);
    if (!copy)
        return std::nullopt;
    // The ids before the one that the copy was brought in for had other bytes; one that is free again since
    // is not worth comparing the others for in the writers' turn.
    for (int index = FirstIndexOf(arriving);; ++index) {
        const std::string id = CandidateId(name, index);
        if (RefusalOf(id) != core::FileRefusal::None)
            continue;
        const int error = core::ClaimName(*copy, m_path / id);
        if (error == 0) {
            // A row that names it may be committed next.
            core::SyncDirectory(m_path);
            return Addition{id, true};
        }
        if (error != EEXIST)
            return std::nullopt;
        std::error_code ignored;
        if (const auto stored = Find(id);
            stored && (fs::equivalent(*stored, *copy, ignored) || SameBytes(*stored, *copy))) {
            unlink(copy->c_str());
            return Addition{id, false};
        }
    }
}
