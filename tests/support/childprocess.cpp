#include "tests/support/childprocess.h"

#include "platform/core/files.h"
#include "platform/core/scopeexit.h"
#include "tests/support/eventually.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::string& input)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const auto inputFile = m_directory / "input";
    const auto outputFile = m_directory / "output";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const core::ScopeExit destroy([&] { posix_spawn_file_actions_destroy(&files); });
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, inputFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);

    if (!core::WriteFile(inputFile, input) ||
        posix_spawnp(&m_id, argv[0], &files, nullptr, argv.data(), environ))
        throw std::runtime_error("Cannot start " + arguments[0]);
}

ChildProcess::~ChildProcess()
{
    Signal(SIGKILL);
    if (!m_result)
        waitpid(m_id, nullptr, 0);
}

std::string ChildProcess::Output() const
{
    return core::ReadFile(m_directory / "output").value_or("");
}

void ChildProcess::Signal(int signal)
{
    if (!HasEnded())
        kill(m_id, signal);
}

int ChildProcess::Wait()
{
    if (!Eventually([this] { return HasEnded(); }))
        throw std::runtime_error("The process does not end. It wrote: " + Output());
    return *m_result;
}

bool ChildProcess::HasEnded()
{
    if (int status = 0; !m_result && waitpid(m_id, &status, WNOHANG) == m_id)
        m_result = WIFEXITED(status) ? WEXITSTATUS(status) : SignalBase + WTERMSIG(status);
    return m_result.has_value();
}

std::vector<ChildProcess::OpenFile> ChildProcess::OpenFiles() const
{
    const std::filesystem::path process = "/proc/" + std::to_string(m_id);
    std::vector<OpenFile> files;
    std::error_code error;
    for (std::filesystem::directory_iterator descriptor(process / "fd", error);
         !error && descriptor != end(descriptor); descriptor.increment(error)) {
        std::error_code gone;
        std::filesystem::path path = std::filesystem::read_symlink(descriptor->path(), gone);
        std::ifstream info(process / "fdinfo" / descriptor->path().filename());
        std::string field;
        std::uintmax_t position = 0;
        if (!gone && info >> field >> position && field == "pos:")
            files.push_back({std::move(path), position});
    }
    return files;
}
