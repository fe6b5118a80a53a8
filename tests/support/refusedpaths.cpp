#include "tests/support/refusedpaths.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <sys/stat.h>

namespace fs = std::filesystem;
using core::FileRefusal;

namespace {

void MakePipe(const fs::path& path)
{
    if (mkfifo(path.c_str(), 0600) != 0)
        throw std::system_error(errno, std::generic_category(), "mkfifo " + path.native());
}

/// One line per entry below each folder, but for the folders themselves; no folder's time is told, which
/// changes with any file that a feature makes and removes again where it may, and the entries tell what is
/// in it. It opens no file, since closing one of the database's would drop the driver's locks.
std::set<std::string> Describe(const std::vector<fs::path>& folders, const fs::path& database)
{
    // The driver writes its log and shared memory with every save, and makes them anew when the last
    // connection has gone; it leaves an empty rollback journal after a transaction of its own.
    const auto driverKeeps = [&](const fs::path& path, const struct stat& status) {
        const auto companion = [&](const char* suffix) { return path == database.string() + suffix; };
        return companion("-wal") || companion("-shm") ||
               (companion("-journal") && S_ISREG(status.st_mode) && status.st_size == 0);
    };
    struct stat databaseStatus {};
    const ino_t databaseInode = stat(database.c_str(), &databaseStatus) == 0 ? databaseStatus.st_ino : 0;
    std::set<std::string> lines;
    for (const fs::path& folder : folders) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            struct stat status {};
            lstat(entry.path().c_str(), &status);
            if (std::ranges::find(folders, entry.path()) != folders.end())
                continue;
            if (driverKeeps(entry.path(), status))
                continue;
            std::ostringstream line;
            line << entry.path().native() << " mode " << std::oct << status.st_mode << std::dec << " inode "
                 << status.st_ino << " links " << status.st_nlink;
            // The driver copies its log into the database whenever it likes; only another file in its place
            // would be a feature's doing.
            if (!S_ISDIR(status.st_mode) && status.st_ino != databaseInode)
                line << " size " << status.st_size << " changed " << status.st_mtim.tv_sec << '.'
                     << status.st_mtim.tv_nsec;
            lines.insert(line.str());
        }
    }
    return lines;
}

std::string ReasonFor(FileRefusal refusal)
{
    // The feature may show the path as it was given, or as it made it absolute.
    constexpr char Mark[] = "\x01";
    const std::string text = core::RefusalText(refusal, Mark);
    const std::size_t at = text.find(Mark);
    if (at == std::string::npos)
        throw std::invalid_argument("No reason is given for a path that is not refused");
    return text.substr(at + 1);
}

} // namespace

std::string RefusedPath::Reason() const
{
    return ReasonFor(refusal);
}

RefusedPaths::RefusedPaths(fs::path database, const RefusedPlaces& places)
    : m_database(std::move(database)), m_extension(places.extension)
{
    if (!fs::exists(m_database)) {
        fs::create_directories(m_database.parent_path());
        // Not through core::WriteFile: a folder that takes a removed one's number is guarded already.
        std::ofstream(m_database) << "the database";
        core::GuardDataSourceFiles(m_database);
    }
    const fs::path data = m_database.parent_path();
    const std::string name = m_database.filename();
    m_links = places.links.empty() ? data / "links" : places.links;
    fs::create_directories(m_links);
    const auto named = [&](const char* stem) { return stem + places.extension; };
    if (places.hardLinks)
        fs::create_hard_link(m_database, m_links / named("hardlink"));
    fs::create_symlink(m_database, m_links / named("symlink"));
    MakePipe(m_links / named("pipe"));
    fs::create_directory(m_links / named("folder"));

    m_paths = {
        {"the database", data, name, FileRefusal::DataSourceFile},
        {"its rollback journal, not there yet", data, name + "-journal", FileRefusal::DataSourceFile, false},
        {"a hard link", m_links, named("hardlink"), FileRefusal::DataSourceFile},
        {"a symbolic link", m_links, named("symlink"), FileRefusal::DataSourceFile},
        {"a path through ..", data / ".." / data.filename() / ".", name, FileRefusal::DataSourceFile},
        {"a device", "/dev", "zero", FileRefusal::NotAFile},
        {"a named pipe", m_links, named("pipe"), FileRefusal::NotAFile},
        {"a folder", m_links, named("folder"), FileRefusal::NotAFile, true, true},
    };
    if (!places.hardLinks)
        std::erase_if(m_paths, [](const RefusedPath& path) { return path.what == "a hard link"; });
    for (const RefusedPath& path : m_paths) {
        if (core::RefusalFor(path.Path()) != path.refusal)
            throw std::runtime_error("The guard does not refuse " + path.Path().native() + " as expected");
    }

    if (!places.held.empty()) {
        std::vector<std::function<void(const fs::path&)>> makers = {
            [&](const fs::path& file) { fs::create_symlink(m_database, file); },
            MakePipe,
            [](const fs::path& file) { fs::create_directory(file); },
        };
        if (places.hardLinks)
            makers.insert(makers.begin(),
                          [&](const fs::path& file) { fs::create_hard_link(m_database, file); });
        for (const auto& make : makers) {
            m_holders.push_back(m_links / ("holder" + std::to_string(m_holders.size())));
            fs::create_directory(m_holders.back());
            make(m_holders.back() / places.held);
            if (core::RefusalFor(m_holders.back() / places.held) == FileRefusal::None)
                throw std::runtime_error("The guard lets " + m_holders.back().native() + " through");
        }
    }
    m_before = Snapshot();
}

std::set<std::string> RefusedPaths::Snapshot() const
{
    std::set<std::string> lines = Describe({m_database.parent_path(), m_links}, m_database);
    struct stat device {};
    lstat("/dev/zero", &device);
    lines.insert("/dev/zero mode " + std::to_string(device.st_mode) + " device " +
                 std::to_string(device.st_rdev));
    return lines;
}

std::string RefusedPaths::Changes() const
{
    const std::set<std::string> now = Snapshot();
    if (now == m_before)
        return {};
    std::string changes = "Before:\n";
    for (const std::string& line : m_before) {
        if (!now.contains(line))
            changes += line + '\n';
    }
    changes += "After:\n";
    for (const std::string& line : now) {
        if (!m_before.contains(line))
            changes += line + '\n';
    }
    return changes;
}

std::string RefusalReason(const fs::path& path)
{
    return ReasonFor(core::RefusalFor(path));
}

bool Explains(const std::string& message, const RefusedPath& path)
{
    return message.find(path.name) != std::string::npos && message.find(path.Reason()) != std::string::npos;
}
