#include "platform/vcs/repository.h"

#include "platform/core/files.h"
#include "platform/core/scopeexit.h"
#include "platform/vcs/failure.h"
#include "platform/vcs/texts.h"
#include "platform/vcs/workingdirectory.h"

namespace fs = std::filesystem;

namespace vcs {
namespace {

/// Empty when HEAD is detached.
std::string BranchOfHead(git_repository* repository)
{
    const git::Reference head(git_reference_lookup, repository, "HEAD");
    return std::string(core::View(git_reference_symbolic_target(head)));
}

std::string Trimmed(const char* text)
{
    return std::string(core::Trim(core::View(text)));
}

/// With the line ends and the white space that the git command would store.
std::string AsCommitMessage(const std::string& comment)
{
    git_buf buffer{};
    const core::ScopeExit dispose([&] { git_buf_dispose(&buffer); });
    git::Check(git_message_prettify(&buffer, comment.c_str(), 0, 0));
    return {buffer.ptr, buffer.size};
}

} // namespace

Repository::Repository(const fs::path& directory, const std::string& branch)
{
    try {
        m_repository = git::Repository(git_repository_open, directory.c_str());
        m_branch = branch.empty() ? BranchOfHead(m_repository) : "refs/heads/" + branch;
        // A misspelt branch must not pass for an empty one.
        if (m_branch != BranchOfHead(m_repository) || m_branch.empty())
            git::Reference(git_reference_lookup, m_repository, m_branch.c_str());
    } catch (Failure& failure) {
        failure.status = Status::BadServer;
        throw;
    }
}

git::Id Repository::Tip() const
{
    git_oid tip;
    const int result = git_reference_name_to_id(&tip, m_repository, m_branch.c_str());
    if (result == GIT_ENOTFOUND)
        return {};
    git::Check(result);
    return git::ToId(&tip);
}

CommitInfo Repository::ReadCommit(const git::Id& id) const
{
    const git_oid oid = git::ToOid(id);
    const git::Commit commit(git_commit_lookup, m_repository, &oid);
    return {.parent = git_commit_parentcount(commit) ? git::ToId(git_commit_parent_id(commit, 0)) : git::Id(),
            .tree = {git::ToId(git_commit_tree_id(commit)), GIT_FILEMODE_TREE},
            .time = git_commit_time(commit),
            .user = Trimmed(git_commit_author(commit)->name),
            .comment = Trimmed(git_commit_message(commit))};
}

std::string Repository::ReadFile(const Content& file) const
{
    const git_oid oid = git::ToOid(file.id);
    const git::Blob blob(git_blob_lookup, m_repository, &oid);
    return {static_cast<const char*>(git_blob_rawcontent(blob)), git_blob_rawsize(blob)};
}

std::map<std::string, Content> Repository::ReadFolder(const Content& folder) const
{
    std::map<std::string, Content> entries;
    if (!folder.IsFolder())
        return entries;

    const git_oid oid = git::ToOid(folder.id);
    const git::Tree tree(git_tree_lookup, m_repository, &oid);
    for (std::size_t i = 0; i < git_tree_entrycount(tree); ++i) {
        const git_tree_entry* entry = git_tree_entry_byindex(tree, i);
        Content content{git::ToId(git_tree_entry_id(entry)), git_tree_entry_filemode(entry)};
        if ((content.IsFile() || content.IsFolder()) && ItemPath::IsPlainName(git_tree_entry_name(entry)))
            entries.emplace_hint(entries.end(), git_tree_entry_name(entry), std::move(content));
    }
    return entries;
}

std::vector<TagInfo> Repository::Tags() const
{
    git_strarray names{};
    const core::ScopeExit dispose([&] { git_strarray_dispose(&names); });
    git::Check(git_tag_list(&names, m_repository));

    std::vector<TagInfo> tags;
    for (std::size_t i = 0; i < names.count; ++i) {
        Label label{.name = names.strings[i]};
        git_oid oid;
        git::Check(git_reference_name_to_id(&oid, m_repository, ("refs/tags/" + label.name).c_str()));
        git::Object target(git_object_lookup, m_repository, &oid, GIT_OBJECT_ANY);
        if (git_object_type(target) == GIT_OBJECT_TAG) {
            const git::Tag tag(git_tag_lookup, m_repository, &oid);
            if (const git_signature* tagger = git_tag_tagger(tag)) {
                label.user = Trimmed(tagger->name);
                label.time = tagger->when.time;
            }
            label.comment = Trimmed(git_tag_message(tag));
            target = git::Object(git_tag_peel, tag);
        }
        tags.push_back({git::ToId(git_object_id(target)), std::move(label)});
    }
    return tags;
}

bool Repository::Commit(const git::Id& tip, const ItemPath& file, const std::string& bytes, bool executable,
                        const User& user, const std::string& comment)
{
    const std::string path = file.Relative();
    const bool hasWorkTree = HasWorkTreeOnBranch();
    if (hasWorkTree)
        RequireCleanWorkTree(path, bytes);

    git::Commit parent;
    git::Tree oldTree;
    if (!tip.empty()) {
        const git_oid oid = git::ToOid(tip);
        parent = git::Commit(git_commit_lookup, m_repository, &oid);
        oldTree = git::Tree(git_commit_tree, parent);
    }

    git_tree_update update{.action = GIT_TREE_UPDATE_UPSERT,
                           .filemode = executable ? GIT_FILEMODE_BLOB_EXECUTABLE : GIT_FILEMODE_BLOB,
                           .path = path.c_str()};
    git::Check(git_blob_create_from_buffer(&update.id, m_repository, bytes.data(), bytes.size()));
    git_oid oid;
    git::Check(git_tree_create_updated(&oid, m_repository, oldTree, 1, &update));
    const git::Tree tree(git_tree_lookup, m_repository, &oid);

    const git::Signature signature(git_signature_now, user.name.c_str(), user.email.c_str());
    const git_commit* parents[] = {parent};
    const int result = git_commit_create(&oid, m_repository, m_branch.c_str(), signature, signature, nullptr,
                                         AsCommitMessage(comment).c_str(), tree, parent ? 1 : 0, parents);
    if (result == GIT_EMODIFIED || result == GIT_ELOCKED)
        return false;
    git::Check(result);

    if (hasWorkTree)
        UpdateWorkTree(path);
    return true;
}

bool Repository::HasWorkTreeOnBranch() const
{
    return !git_repository_is_bare(m_repository) && BranchOfHead(m_repository) == m_branch;
}

void Repository::RequireCleanWorkTree(const std::string& path, const std::string& bytes) const
{
    const fs::path file = fs::path(git_repository_workdir(m_repository)) / path;
    // The work tree is brought in step after the commit, which would write this file.
    RequireOrdinaryFile(file);
    if (!fs::exists(file) || core::ReadFile(file) == bytes)
        return;
    unsigned status = 0;
    git::Check(git_status_file(&status, m_repository, path.c_str()));
    if (status != GIT_STATUS_CURRENT)
        throw Failure{core::Format(Text::WorkTreeChanged, file.c_str())};
}

// Left behind, the work tree's index would take the check-in back with the next commit made there.
void Repository::UpdateWorkTree(const std::string& path) const
{
    std::string name = path;
    char* names[] = {name.data()};
    git_checkout_options options;
    git_checkout_options_init(&options, GIT_CHECKOUT_OPTIONS_VERSION);
    options.checkout_strategy = GIT_CHECKOUT_FORCE | GIT_CHECKOUT_DISABLE_PATHSPEC_MATCH;
    options.paths = {names, 1};
    git::Check(git_checkout_head(m_repository, &options));
}

} // namespace vcs
