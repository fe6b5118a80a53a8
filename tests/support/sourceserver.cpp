#include "tests/support/sourceserver.h"

#include "platform/core/files.h"

#include <cstdio>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr char Users[] = "alice = $5$korvane$ZY9cgzlOq4xt0es6kXeOO3GK/Gx23k2gVDu5BDY5b07, alice@example.com\n"
                         "bob =\n";

// Nothing of the developer's own configuration, nor of a repository whose hook runs the tests.
constexpr char GitCommand[] = "env -i PATH=\"$PATH\" GIT_CONFIG_NOSYSTEM=1 "
                              "git -c user.name=carol -c user.email=carol@example.com";

void Write(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    if (!core::WriteFile(file, bytes))
        throw std::runtime_error("cannot write " + file.string());
}

std::string Quoted(const std::string& word)
{
    std::string quoted = " '";
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + '\'';
}

} // namespace

SourceServer::SourceServer()
{
    NameUsersFile("users.txt");
    Write(Directory() / "users.txt", Users);
    fs::create_directory(Repository());
    Git({"init", "--initial-branch=main"});
}

void SourceServer::NameUsersFile(const fs::path& file) const
{
    Write(Directory() / "SRCSAFE.INI", "Repository = repository\nUsers_Txt = " + file.string() +
                                           "\nWorking_Directory = " + WorkingDirectory("%u").string() + '\n');
}

void SourceServer::Commit(const std::map<std::string, std::string>& files, const std::string& comment) const
{
    for (const auto& [name, bytes] : files)
        Write(Repository() / name, bytes);
    Git({"add", "--all"});
    Git({"commit", "--message", comment});
}

std::string SourceServer::Git(const std::vector<std::string>& arguments) const
{
    std::string command = GitCommand + (" -C" + Quoted(Repository()));
    for (const std::string& argument : arguments)
        command += Quoted(argument);

    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    std::string output;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe))
        output += static_cast<char>(c);
    if (pclose(pipe) != 0)
        throw std::runtime_error(command + ": " + output);
    if (output.ends_with('\n'))
        output.pop_back();
    return output;
}
