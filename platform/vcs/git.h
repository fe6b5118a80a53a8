// libgit2's objects as values that free themselves, and its errors as Failures.
#pragma once

#include <git2.h>

#include <memory>
#include <string>
#include <string_view>

namespace vcs::git {

/// Keeps libgit2 initialised.
class Runtime {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();
};

/// Throws a Failure with libgit2's message when `result` is negative.
void Check(int result);

template <class Object, void (*Free)(Object*)>
class Handle {
public:
    Handle() = default;

    /// Calls a function that delivers an object through its first argument.
    template <class Function, class... Arguments>
    explicit Handle(Function* make, Arguments&&... arguments)
    {
        Object* object = nullptr;
        Check(make(&object, arguments...));
        m_object.reset(object);
    }

    operator Object*() const { return m_object.get(); }

private:
    std::unique_ptr<Object, void (*)(Object*)> m_object{nullptr, Free};
};

using Blob = Handle<git_blob, git_blob_free>;
using Commit = Handle<git_commit, git_commit_free>;
using Object = Handle<git_object, git_object_free>;
using Reference = Handle<git_reference, git_reference_free>;
using Repository = Handle<git_repository, git_repository_free>;
using Signature = Handle<git_signature, git_signature_free>;
using Tag = Handle<git_tag, git_tag_free>;
using Tree = Handle<git_tree, git_tree_free>;

/// An object's id in hexadecimal.
using Id = std::string;

Id ToId(const git_oid* oid);
git_oid ToOid(const Id& id);

/// The id that a file with these bytes has.
Id Hash(std::string_view bytes);

} // namespace vcs::git
