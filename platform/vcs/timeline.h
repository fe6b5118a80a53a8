// The versions of every item on a branch. Version n is the nth commit along the first parents that changed
// the item, so a merge counts once and never renumbers what came before it.
#pragma once

#include "platform/vcs/repository.h"

#include <unordered_map>

namespace vcs {

struct Revision {
    int number = 0;
    std::size_t position = 0; ///< Of its commit on the branch.
    Content content;          ///< Empty when the commit deleted the item.
};

/// Reads each commit once, so that a question about an item costs the same however long the history is.
class Timeline {
public:
    explicit Timeline(const Repository& repository) : m_repository(repository) {}

    /// Takes in new commits. References to revisions do not outlast it.
    void Refresh();

    /// The newest commit that has been taken in; empty when there is none.
    git::Id Tip() const;

    /// Oldest first; empty for an item that never was.
    const std::vector<Revision>& Revisions(const ItemPath& item) const;

    /// What the item is now; empty when it is not there.
    Content Current(const ItemPath& item) const;

    /// Throws a Failure when the item or the version is unknown.
    const Revision& Find(const ItemPath& item, const Pick& pick = {}) const;

    Version Describe(const ItemPath& item, const Revision& revision) const;

    /// Every version with its labels, oldest first.
    std::vector<Version> History(const ItemPath& item) const;

private:
    void ReadNewCommits();
    void Forget();
    void Record(const std::string& path, const Content& before, const Content& after);

    const Repository& m_repository;
    std::vector<git::Id> m_commits;
    std::unordered_map<git::Id, std::size_t> m_positions;
    std::unordered_map<std::string, std::vector<Revision>> m_revisions;
};

} // namespace vcs
