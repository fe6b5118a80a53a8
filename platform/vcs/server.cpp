#include "platform/vcs/server.h"

#include "platform/core/files.h"
#include "platform/vcs/failure.h"
#include "platform/vcs/texts.h"
#include "platform/vcs/workingdirectory.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <sstream>

#include <crypt.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vcs {
namespace {

namespace Key {
constexpr char Repository[] = "Repository";
constexpr char Branch[] = "Branch";
constexpr char Users[] = "Users_Txt";
constexpr char WorkingDirectory[] = "Working_Directory";
constexpr char KeepCheckedOut[] = "Keep_Checked_Out";
constexpr char RemoveLocalCopy[] = "Remove_Local_Copy";
constexpr char ReadOnlyCopy[] = "Read_Only_Copy";
constexpr char VersionTime[] = "Version_Time";
} // namespace Key

constexpr std::string_view UserMark = "%u";
constexpr std::string_view HomeMark = "~/";

using Pair = std::pair<std::string, std::string>;

/// The trimmed texts before and after the first separator.
Pair Split(std::string_view text, char separator)
{
    const std::size_t at = std::min(text.find(separator), text.size());
    return {std::string(core::Trim(text.substr(0, at))),
            std::string(core::Trim(text.substr(std::min(at + 1, text.size()))))};
}

/// The "name = value" lines of a file.
std::vector<Pair> ReadPairs(const fs::path& file)
{
    RequireOrdinaryFile(file, Status::BadServer);
    const auto bytes = core::ReadFile(file);
    if (!bytes)
        throw Failure{core::Format(Text::CannotRead, file.c_str()), Status::BadServer};

    std::vector<Pair> pairs;
    std::istringstream lines(*bytes);
    for (std::string line; std::getline(lines, line);) {
        Pair pair = Split(line, '=');
        const bool isComment = pair.first.starts_with(';') || pair.first.starts_with('#');
        if (line.find('=') != std::string::npos && !pair.first.empty() && !isComment)
            pairs.push_back(std::move(pair));
    }
    return pairs;
}

bool Matches(const std::string& password, const std::string& hash)
{
    const auto scratch = std::make_unique<crypt_data>();
    const char* computed = crypt_rn(password.c_str(), hash.c_str(), scratch.get(), sizeof(crypt_data));
    return computed && hash == computed;
}

} // namespace

Server::Server(const fs::path& file) : m_file(fs::absolute(file))
{
    const std::vector<Pair> pairs = ReadPairs(m_file);
    m_values.insert(pairs.begin(), pairs.end());
}

fs::path Server::RepositoryDirectory() const
{
    return RequiredPath(Key::Repository);
}

fs::path Server::ClaimDirectory() const
{
    return m_file.parent_path() / "checkouts";
}

fs::path Server::WorkingDirectory(const User& user) const
{
    std::string directory = Value(Key::WorkingDirectory);
    if (directory.empty())
        directory = "Korvane" / m_file.parent_path().filename();
    if (const std::size_t at = directory.find(UserMark); at != std::string::npos)
        directory.replace(at, UserMark.size(), user.name);
    if (directory.starts_with(HomeMark))
        directory.erase(0, HomeMark.size());
    return fs::path(core::View(std::getenv("HOME"))) / directory;
}

std::string Server::Branch() const
{
    return Value(Key::Branch);
}

Options Server::RecommendedOptions() const
{
    const auto isSet = [this](const char* key) { return core::EqualNoCase(Value(key), "Yes"); };
    return {.keepCheckedOut = isSet(Key::KeepCheckedOut),
            .removeLocalCopy = isSet(Key::RemoveLocalCopy),
            .readOnlyCopy = isSet(Key::ReadOnlyCopy),
            .versionTime = isSet(Key::VersionTime)};
}

std::vector<User> Server::Users() const
{
    std::vector<User> users;
    for (const auto& [name, value] : ReadPairs(RequiredPath(Key::Users))) {
        const auto [hash, email] = Split(value, ',');
        users.push_back({name, hash, email.empty() ? name + '@' + HostName() : email});
    }
    return users;
}

User Server::Authenticate(const std::string& name, const std::string& password) const
{
    const std::vector<User> users = Users();
    const auto user =
        std::ranges::find_if(users, [&](const User& u) { return core::EqualNoCase(u.name, name); });
    if (user == users.end())
        throw Failure{.status = Status::UnknownUser};
    if (!user->passwordHash.empty() && !Matches(password, user->passwordHash))
        throw Failure{.status = Status::WrongPassword};
    return *user;
}

std::string Server::Value(const char* key) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string() : found->second;
}

fs::path Server::RequiredPath(const char* key) const
{
    const std::string value = Value(key);
    if (value.empty())
        throw Failure{core::Format(Text::MissingKey, m_file.c_str(), key), Status::BadServer};
    return m_file.parent_path() / value;
}

std::string HostName()
{
    std::array<char, HOST_NAME_MAX + 1> name{};
    gethostname(name.data(), name.size() - 1);
    return name.data();
}

} // namespace vcs
