#include "platform/mailer/mailer.h"

#include "platform/core/scopeexit.h"
#include "platform/core/text.h"
#include "platform/mailer/arguments.h"

#include <cstdlib>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace mailer {
namespace {

constexpr char Program[] = "xdg-email";
// The codes of xdg-email.
constexpr int FileMissingExitCode = 2;
constexpr int ToolMissingExitCode = 3;
constexpr std::chrono::milliseconds PollInterval{10};

/// Composers that outlasted our patience. Those that have ended are reaped at the next message.
std::vector<pid_t> openComposers;

fs::path FindProgram()
{
    std::istringstream directories{std::string(core::View(std::getenv("PATH")))};
    for (std::string directory; std::getline(directories, directory, ':');) {
        const fs::path file = fs::path(directory) / Program;
        if (file.is_absolute() && access(file.c_str(), X_OK) == 0)
            return file;
    }
    return {};
}

/// In a session of its own and with none of our files, so that the composer can outlive the program.
bool Start(std::vector<std::string>& arguments, pid_t& process)
{
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    const core::ScopeExit destroy([&] {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    });
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    return posix_spawn(&process, pointers.front(), &actions, &attributes, pointers.data(), environ) == 0;
}

Status Await(pid_t process, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (waitpid(process, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            openComposers.push_back(process);
            return Status::Ok;
        }
        std::this_thread::sleep_for(PollInterval);
    }
    if (status == 0)
        return Status::Ok;
    if (!WIFEXITED(status))
        return Status::Failed;
    switch (WEXITSTATUS(status)) {
    case FileMissingExitCode:
        return Status::BadAttachment;
    case ToolMissingExitCode:
        return Status::NoComposer;
    default:
        return Status::Failed;
    }
}

Status Compose(const Message& message, std::chrono::milliseconds patience)
{
    std::erase_if(openComposers, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });

    std::vector<std::string> arguments{FindProgram()};
    if (arguments.front().empty())
        return Status::NoComposer;
    if (const Status status = BuildArguments(message, arguments); status != Status::Ok)
        return status;
    pid_t process = 0;
    return Start(arguments, process) ? Await(process, patience) : Status::Failed;
}

} // namespace
} // namespace mailer

bool MailerIsAvailable()
{
    return !mailer::FindProgram().empty();
}

mailer::Status MailerCompose(const mailer::Message& message, std::chrono::milliseconds patience)
{
    try {
        return mailer::Compose(message, patience);
    } catch (const std::bad_alloc&) {
        return mailer::Status::NoResources;
    } catch (const std::exception&) {
        return mailer::Status::BadAttachment;
    }
}
