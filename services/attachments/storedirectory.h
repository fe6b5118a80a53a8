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

    /// The hidden files of inserts that were stopped midway, which no insert can still own. An insert writes
    /// its copy under such a name where the file system has no files without a name.
    std::vector<std::filesystem::path> AbandonedCopies() const;

    struct Addition {
        std::string id;
        bool isNew; ///< False where a stored file of the same bytes had the name already.
    };
    /// Copies a file in, unless a stored file has the same name and bytes: its id is its own name if that is
    /// free or holds the same bytes, else that name with a number for its last three characters. Nothing if
    /// the copy fails.
    std::optional<Addition> Add(const std::filesystem::path& source) const;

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
