#include "platform/vcs/git.h"

#include "platform/core/text.h"
#include "platform/vcs/failure.h"
#include "platform/vcs/texts.h"

namespace vcs::git {

Runtime::Runtime()
{
    Check(git_libgit2_init());
    // A team's repository belongs to somebody else. That is safe here: libgit2 runs no hooks or programs.
    git_libgit2_opts(GIT_OPT_SET_OWNER_VALIDATION, 0);
    git_libgit2_opts(GIT_OPT_ENABLE_FSYNC_GITDIR, 1);
}

Runtime::~Runtime()
{
    git_libgit2_shutdown();
}

void Check(int result)
{
    if (result >= 0)
        return;
    const git_error* error = git_error_last();
    throw Failure{core::Format(Text::RepositoryError, error ? error->message : "")};
}

Id ToId(const git_oid* oid)
{
    Id id(GIT_OID_HEXSZ, '0');
    Check(git_oid_fmt(id.data(), oid));
    return id;
}

git_oid ToOid(const Id& id)
{
    git_oid oid;
    Check(git_oid_fromstrn(&oid, id.data(), id.size()));
    return oid;
}

Id Hash(std::string_view bytes)
{
    git_oid oid;
    Check(git_odb_hash(&oid, bytes.data(), bytes.size(), GIT_OBJECT_BLOB));
    return ToId(&oid);
}

} // namespace vcs::git
