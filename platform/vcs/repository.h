// One branch of a Git repository: reading its trees and tags, and committing a file to it.
#pragma once

#include "platform/vcs/client.h"
#include "platform/vcs/git.h"
#include "platform/vcs/itempath.h"
#include "platform/vcs/server.h"

#include <map>
#include <optional>

namespace vcs {

/// What stands under a name in a tree.
struct Content {
    git::Id id;
    git_filemode_t mode = GIT_FILEMODE_UNREADABLE;

    bool IsFolder() const { return mode == GIT_FILEMODE_TREE; }
    bool IsFile() const { return mode == GIT_FILEMODE_BLOB || IsExecutable(); }
    bool IsExecutable() const { return mode == GIT_FILEMODE_BLOB_EXECUTABLE; }
    explicit operator bool() const { return !id.empty(); }
    bool operator==(const Content&) const = default;
};

struct CommitInfo {
    git::Id parent; ///< The first; empty for the first commit.
    Content tree;
    std::int64_t time = 0;
    std::string user;
    std::string comment;
};

struct TagInfo {
    git::Id commit;
    Label label;
};

/// Every error throws a Failure.
class Repository {
public:
    Repository(const std::filesystem::path& directory, const std::string& branch);

    /// Empty while the branch has no commit.
    git::Id Tip() const;

    CommitInfo ReadCommit(const git::Id& commit) const;
    std::string ReadFile(const Content& file) const;

    /// Its files and folders; empty for anything but a folder. Links and submodules are left out, as are
    /// names that are not plain.
    std::map<std::string, Content> ReadFolder(const Content& folder) const;

    std::vector<TagInfo> Tags() const;

    /// Commits `bytes` as the file's content on top of `tip`. False when the branch has moved on meanwhile.
    bool Commit(const git::Id& tip, const ItemPath& file, const std::string& bytes, bool executable,
                const User& user, const std::string& comment);

private:
    bool HasWorkTreeOnBranch() const;
    void RequireCleanWorkTree(const std::string& path, const std::string& bytes) const;
    void UpdateWorkTree(const std::string& path) const;

    git::Runtime m_runtime;
    git::Repository m_repository;
    std::string m_branch; ///< The full name of its reference.
};

} // namespace vcs
