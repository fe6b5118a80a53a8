#include "platform/vcs/timeline.h"

#include "platform/vcs/failure.h"
#include "platform/vcs/texts.h"

#include <algorithm>

namespace vcs {

void Timeline::Refresh()
{
    try {
        ReadNewCommits();
    } catch (...) {
        Forget(); // A commit that is half taken in would be counted twice.
        throw;
    }
}

git::Id Timeline::Tip() const
{
    return m_commits.empty() ? git::Id() : m_commits.back();
}

const std::vector<Revision>& Timeline::Revisions(const ItemPath& item) const
{
    static const std::vector<Revision> none;
    const auto found = m_revisions.find(item.Relative());
    return found == m_revisions.end() ? none : found->second;
}

Content Timeline::Current(const ItemPath& item) const
{
    const auto& revisions = Revisions(item);
    return revisions.empty() ? Content() : revisions.back().content;
}

const Revision& Timeline::Find(const ItemPath& item, const Pick& pick) const
{
    const auto& revisions = Revisions(item);
    if (revisions.empty())
        throw Failure{core::Format(Text::NoSuchItem, item.Item().c_str()), Status::NotFound};

    const std::ptrdiff_t number = pick.value_or(std::ssize(revisions));
    if (number < 1 || number > std::ssize(revisions))
        throw Failure{core::Format(Text::NoSuchVersion, item.Item().c_str()), Status::NotFound};
    return revisions[number - 1];
}

Version Timeline::Describe(const ItemPath& item, const Revision& revision) const
{
    const Content before = revision.number > 1 ? Find(item, revision.number - 1).content : Content();
    const CommitInfo commit = m_repository.ReadCommit(m_commits[revision.position]);
    Version version{.number = revision.number,
                    .time = commit.time,
                    .change = before ? Change::Updated : Change::Created,
                    .isFolder = (revision.content ? revision.content : before).IsFolder(),
                    .user = commit.user,
                    .comment = commit.comment};
    if (!revision.content)
        version.change = Change::Deleted;
    return version;
}

std::vector<Version> Timeline::History(const ItemPath& item) const
{
    const auto& revisions = Revisions(item);
    std::vector<Version> versions;
    for (const Revision& revision : revisions)
        versions.push_back(Describe(item, revision));

    std::multimap<std::size_t, Label> labels;
    for (const TagInfo& tag : m_repository.Tags()) {
        if (const auto found = m_positions.find(tag.commit); found != m_positions.end())
            labels.emplace(found->second, tag.label);
    }
    // A tag labels the whole tree: of each item, the version that was current at the tagged commit.
    for (const auto& [position, label] : labels) {
        const auto count =
            std::ranges::upper_bound(revisions, position, {}, &Revision::position) - revisions.begin();
        if (count > 0 && revisions[count - 1].content)
            versions[count - 1].labels.push_back(label);
    }
    return versions;
}

void Timeline::ReadNewCommits()
{
    const git::Id known = Tip();
    std::vector<git::Id> fresh;
    git::Id id = m_repository.Tip();
    for (; !id.empty() && id != known; id = m_repository.ReadCommit(id).parent)
        fresh.push_back(id);
    if (id != known)
        Forget(); // The branch was rewritten.

    Content tree = id.empty() ? Content() : m_repository.ReadCommit(id).tree;
    for (auto next = fresh.rbegin(); next != fresh.rend(); ++next) {
        const CommitInfo commit = m_repository.ReadCommit(*next);
        m_positions.emplace(*next, m_commits.size());
        m_commits.push_back(*next);
        Record({}, tree, commit.tree);
        tree = commit.tree;
    }
}

void Timeline::Forget()
{
    m_commits.clear();
    m_positions.clear();
    m_revisions.clear();
}

void Timeline::Record(const std::string& path, const Content& before, const Content& after)
{
    if (before == after)
        return;

    auto& revisions = m_revisions[path];
    revisions.push_back({.number = static_cast<int>(revisions.size()) + 1,
                         .position = m_commits.size() - 1,
                         .content = after});

    const std::string prefix = path.empty() ? path : path + '/';
    auto old = m_repository.ReadFolder(before);
    for (const auto& [name, content] : m_repository.ReadFolder(after)) {
        const auto was = old.extract(name);
        Record(prefix + name, was ? was.mapped() : Content(), content);
    }
    for (const auto& [name, content] : old)
        Record(prefix + name, content, {});
}

} // namespace vcs
