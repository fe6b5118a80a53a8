// The shared directory of stored files, which several users may be writing at once.
#pragma once

#include "platform/core/fileguard.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// Only its regular files count as stored, and only a bare file name is a document id: neither a link nor
/// an id from the database can lead outside. The files of a database that lies here are none of its own.
class StoreDirectory {
public:
    /// An empty path stands for no store, which holds nothing.
    explicit StoreDirectory(std::filesystem::path path) : m_path(std::move(path)) {}

    explicit operator bool() const { return !m_path.empty(); }
    const std::filesystem::path& Path() const { return m_path; }

    /// The stored file, if there is one.
    std::optional<std::filesystem::path> Find(const std::string& id) const;

    /// Why the place of a document id may be neither read nor written (platform/core/fileguard.h), if it may
    /// not be.
    core::FileRefusal RefusalOf(const std::string& id) const;

    /// Whether the path, by whatever way, leads to a stored file.
    bool Holds(const std::filesystem::path& file) const;

    std::vector<std::string> Ids() const;

    /// Brings a file in as an arriving copy, under a hidden name that is no document id, so that nobody takes
    /// it up or sees it stored before it is named. Where a stored file under a name that the file may have
    /// holds the same bytes already, the arriving copy is another name of that file, so that naming it
    /// neither copies nor compares. A new copy's bytes are on the disk when it returns, and its arriving name
    /// may not outlast a crash. Returns the arriving copy's name, or nothing if the copy fails.
    std::optional<std::string> Receive(const std::filesystem::path& source) const;

    /// The arriving copy of that name, if there is one.
    std::optional<std::filesystem::path> Arriving(const std::string& name) const;

    struct Addition {
        std::string id;
        bool isNew; ///< False where a stored file of the same bytes had the name already.
    };
    /// Gives an arriving copy its id, unless a stored file has the same name and bytes, and takes its hidden
    /// name away: the id is the file's own name if that is free or holds the same bytes, else that name with
    /// a number for its last three characters. A new id outlasts a power failure once it is given. Nothing if
    /// it fails, and then the arriving copy stays.
    ///
    /// A stored file that is new may still be taken away again, and one that was there already is other
    /// documents' too: whoever names copies and whoever removes them must take turns, and learn what the
    /// documents of others name in the same turn.
    std::optional<Addition> Name(const std::string& arriving, const std::string& name) const;

private:
    /// Of every entry.
    std::vector<std::string> Names() const;

    std::filesystem::path m_path;
};

/// Whether the text names an entry of a directory, and no other place.
bool IsBareName(const std::string& name);

/// Makes or replaces `target`, whole or not at all. It fails for a source or a target that no path may lead
/// to, and never waits for a pipe.
bool CopyFile(const std::filesystem::path& source, const std::filesystem::path& target);
