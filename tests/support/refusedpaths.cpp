#include "tests/support/refusedpaths.h"

#include <fstream>
#include <system_error>

#include <sys/stat.h>

namespace fs = std::filesystem;
using core::FileRefusal;

RefusedPaths::RefusedPaths(fs::path database) : m_database(std::move(database))
{
    if (!fs::exists(m_database)) {
        fs::create_directories(m_database.parent_path());
        // Not through core::WriteFile: a folder that takes a removed one's number is guarded already.
        std::ofstream(m_database) << "the database";
        core::GuardDataSourceFiles(m_database);
    }
    if (core::RefusalFor(m_database) != FileRefusal::DataSourceFile)
        throw std::runtime_error(m_database.string() + " is not guarded");

    const fs::path folder = m_database.parent_path();
    const std::string name = m_database.filename();
    m_links = folder / "links";
    fs::create_directory(m_links);
    fs::create_hard_link(m_database, m_links / "hard");
    fs::create_symlink(m_database, m_links / "soft");
    if (mkfifo((m_links / "pipe").c_str(), 0600) != 0)
        throw std::system_error(errno, std::generic_category(), "mkfifo");
    fs::create_directory(m_links / "folder");
    m_identity = IdentityOf(m_database);
    m_entries = EntriesOf(folder);

    m_paths = {
        {"the database", folder, name, FileRefusal::DataSourceFile},
        {"its write-ahead log, not there yet", folder, name + "-wal", FileRefusal::DataSourceFile},
        {"a hard link", m_links, "hard", FileRefusal::DataSourceFile},
        {"a symbolic link", m_links, "soft", FileRefusal::DataSourceFile},
        {"a way through ..", m_links / "..", name, FileRefusal::DataSourceFile},
        {"a device", "/dev", "zero", FileRefusal::NotAFile},
        {"a named pipe", m_links, "pipe", FileRefusal::NotAFile},
        {"a folder", m_links, "folder", FileRefusal::NotAFile},
    };
}

/// Without the rollback journal, which comes and goes with the database's own transactions.
std::set<std::string> RefusedPaths::EntriesOf(const fs::path& folder) const
{
    std::set<std::string> names;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path() != m_database.string() + "-journal")
            names.insert(entry.path().filename());
    }
    return names;
}

RefusedPaths::Identity RefusedPaths::IdentityOf(const fs::path& file)
{
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0)
        return {};
    return {status.st_ino, status.st_size, status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

std::vector<std::string> RefusedPaths::Changes() const
{
    std::vector<std::string> changes;
    const auto expect = [&](bool holds, const std::string& change) {
        if (!holds)
            changes.push_back(change);
    };
    std::error_code ignored;
    expect(IdentityOf(m_database) == m_identity, "the database was replaced or written");
    for (const char* suffix : {"-wal", "-shm"}) {
        expect(!fs::exists(m_database.string() + suffix, ignored),
               std::string("the database's ") + suffix + " was created");
    }
    expect(IdentityOf(m_links / "hard").inode == m_identity.inode, "the hard link was replaced");
    expect(fs::is_symlink(m_links / "soft", ignored) &&
               fs::read_symlink(m_links / "soft", ignored) == m_database,
           "the symbolic link was replaced");
    expect(fs::is_fifo(m_links / "pipe", ignored), "the pipe was replaced");
    expect(fs::is_directory(m_links / "folder", ignored) && fs::is_empty(m_links / "folder", ignored),
           "the folder was replaced or written into");
    expect(EntriesOf(m_database.parent_path()) == m_entries, "a file was left beside the database");
    expect(EntriesOf(m_links) == std::set<std::string>{"folder", "hard", "pipe", "soft"},
           "a file was left beside the links");
    expect(fs::is_character_file("/dev/zero", ignored), "the device was replaced");
    return changes;
}

bool Explains(const std::string& message, const RefusedPath& path)
{
    // The feature may show the path as it was given, or as it made it absolute.
    constexpr char Mark[] = "\x01";
    const std::string text = core::RefusalText(path.refusal, Mark);
    const std::string reason = text.substr(text.find(Mark) + 1);
    return message.find(path.name) != std::string::npos && message.find(reason) != std::string::npos;
}
