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
    std::string what;
    std::filesystem::path folder;
    std::string name;
    core::FileRefusal refusal;
    bool exists = true;
    bool isFolder = false;

    std::filesystem::path Path() const { return folder / name; }

    /// What the guard's sentence says after naming the path, which a feature may have made absolute.
    std::string Reason() const;
};

/// Where RefusedPaths makes the links, the pipe and the folder, and how it names them.
struct RefusedPlaces {
    std::filesystem::path links; ///< Empty: a folder "links" beside the database.
    std::string extension;       ///< Ends each name made there, for a feature that chooses files by it.
    std::string held;            ///< When given, see RefusedPaths::Holders.
    /// False leaves out the hard links, for a test that logs on again meanwhile: the engine refuses a
    /// database file that has a second name at every connection.
    bool hardLinks = true;
};

class RefusedPaths {
public:
    /// Around `database`: the file of a data source that the engine is logged on to, or, where no engine
    /// runs, a file that this makes and guards as the engine would.
    explicit RefusedPaths(std::filesystem::path database, const RefusedPlaces& places = {});

    /// The database itself, a companion that is not there yet, a hard link (unless left out), a symbolic
    /// link, a way through "..", a device, a named pipe and a folder.
    const std::vector<RefusedPath>& All() const { return m_paths; }

    /// Folders in the links' folder, each holding a file named `places.held` that is a hard link to the
    /// database, a symbolic link to it, a pipe or a folder: for a feature that looks for a file of its own
    /// name in a folder that the user names.
    const std::vector<std::filesystem::path>& Holders() const { return m_holders; }

    /// That of RefusedPlaces.
    const std::string& Extension() const { return m_extension; }

    /// Empty while nothing among the database's files, beside it and in the links' folder has changed since
    /// construction; else the lines of what has, before and after.
    std::string Changes() const;

private:
    std::set<std::string> Snapshot() const;

    std::filesystem::path m_database;
    std::filesystem::path m_links;
    std::string m_extension;
    std::vector<RefusedPath> m_paths;
    std::vector<std::filesystem::path> m_holders;
    std::set<std::string> m_before;
};

/// What the guard's sentence says after naming `path`. It throws when the guard lets `path` through.
std::string RefusalReason(const std::filesystem::path& path);

/// Whether a message gives the reason why `path` was refused, and names the file.
bool Explains(const std::string& message, const RefusedPath& path);
