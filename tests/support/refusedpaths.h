// Paths that no feature may open for its user: the files of a guarded database, by whatever way they are
// reached, and what is not a file. A test drives each through a feature, expects the reason to be told,
// and then looks whether anything was read, written or created.
#pragma once

#include "platform/core/fileguard.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

/// A path as a folder and a name in it, since many features put a name of their own into a folder.
struct RefusedPath {
    const char* what;
    std::filesystem::path folder;
    std::string name;
    core::FileRefusal refusal;

    std::filesystem::path Path() const { return folder / name; }
};

class RefusedPaths {
public:
    /// Around `database`: the file of a data source that the engine is logged on to, or, where no engine
    /// runs, a file that this makes and guards as the engine would.
    explicit RefusedPaths(std::filesystem::path database);

    /// The database itself, a companion that is not there yet, a hard link, a symbolic link, a way through
    /// "..", a device, a named pipe and a folder.
    const std::vector<RefusedPath>& All() const { return m_paths; }

    /// What became of these files since they were made; empty when nothing happened to any.
    std::vector<std::string> Changes() const;

private:
    struct Identity {
        unsigned long inode = 0;
        long long size = 0;
        long long modified = 0; ///< Nanoseconds.
        bool operator==(const Identity&) const = default;
    };
    static Identity IdentityOf(const std::filesystem::path& file);
    std::set<std::string> EntriesOf(const std::filesystem::path& folder) const;

    std::filesystem::path m_database;
    std::filesystem::path m_links;
    Identity m_identity;
    std::set<std::string> m_entries;
    std::vector<RefusedPath> m_paths;
};

/// Whether a message gives the reason why `path` was refused, and names the file.
bool Explains(const std::string& message, const RefusedPath& path);
