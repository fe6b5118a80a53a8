// The server directory's settings and its users file; docs/sourcecontrol.md gives both formats.
#pragma once

#include "platform/core/text.h"
#include "platform/vcs/client.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vcs {

struct User {
    std::string name;
    std::string passwordHash; ///< In the form of crypt(3); empty when no password is asked.
    std::string email;
};

/// Whatever cannot be read or is refused throws a Failure.
class Server {
public:
    explicit Server(const std::filesystem::path& file);

    std::filesystem::path RepositoryDirectory() const;
    std::filesystem::path ClaimDirectory() const;
    std::filesystem::path WorkingDirectory(const User& user) const;

    /// Empty for the branch that the repository's HEAD names.
    std::string Branch() const;

    Options RecommendedOptions() const;

    std::vector<User> Users() const;
    User Authenticate(const std::string& name, const std::string& password) const;

private:
    std::string Value(const char* key) const;
    std::filesystem::path RequiredPath(const char* key) const;

    std::filesystem::path m_file;
    std::map<std::string, std::string, core::LessNoCase> m_values;
};

std::string HostName();

} // namespace vcs
