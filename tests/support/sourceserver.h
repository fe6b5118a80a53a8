// A source-control server directory over a repository that the git command makes and reads.
#pragma once

#include "tests/support/temporarydirectory.h"

#include <map>
#include <string>
#include <vector>

/// Its users are "alice", with a password, and "bob", without. The repository has a work tree, is on the
/// branch "main" and starts without a commit.
class SourceServer {
public:
    static constexpr char AlicePassword[] = "wonderland";

    SourceServer();

    /// What KVSetServer is given.
    std::filesystem::path Directory() const { return m_root / "server"; }
    std::filesystem::path Repository() const { return Directory() / "repository"; }
    std::filesystem::path WorkingDirectory(const std::string& user) const { return m_root / "work" / user; }

    /// Makes the server file name `file`, relative to the server directory, as the users file.
    void NameUsersFile(const std::filesystem::path& file) const;

    /// Writes the files, named from the repository's root, and commits them as "carol".
    void Commit(const std::map<std::string, std::string>& files, const std::string& comment = "Change") const;

    /// Runs git in the repository and returns its output without the last line end. Throws when it fails.
    std::string Git(const std::vector<std::string>& arguments) const;

private:
    TemporaryDirectory m_root;
};
