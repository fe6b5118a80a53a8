#include "tests/support/database/postgresserver.h"

#include "platform/core/files.h"

#include <cerrno>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// Below the ports of outgoing connections, so that none of those takes ours while the server is stopped.
constexpr int FirstPort = 15000;
constexpr int LastPort = 32000;
constexpr int PortsToTry = 20;
constexpr unsigned StartingSeconds = 5;

/// PostgreSQL refuses to run as root.
constexpr uid_t Nobody = 65534;

/// Debian keeps the server's programs off the path, in one folder per version.
std::string ServerProgram(const char* name)
{
    fs::path newest;
    std::error_code ignored;
    for (const auto& version : fs::directory_iterator("/usr/lib/postgresql", ignored)) {
        if (const fs::path program = version.path() / "bin" / name; fs::exists(program))
            newest = std::max(newest, program);
    }
    if (newest.empty())
        throw std::runtime_error("The PostgreSQL server is not installed");
    return newest;
}

/// A program to run as the server's user. Run allocates nothing, so a forked child may call it.
class Command {
public:
    Command(std::vector<std::string> words, const fs::path& log) : m_words(std::move(words)), m_log(log)
    {
        for (std::string& word : m_words)
            m_arguments.push_back(word.data());
        m_arguments.push_back(nullptr);
    }

    bool Run() const
    {
        const pid_t child = fork();
        if (child == 0)
            Become();
        int status = -1;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return status == 0;
    }

private:
    [[noreturn]] void Become() const
    {
        if (getuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0))
            _exit(1);
        // A server that held on to our output would keep the test runner waiting.
        const int log = open(m_log.c_str(), O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        close_range(STDERR_FILENO + 1, ~0U, 0);
        if (chdir("/") == 0)
            execv(m_arguments[0], m_arguments.data());
        _exit(1);
    }

    std::vector<std::string> m_words;
    std::vector<char*> m_arguments;
    std::string m_log;
};

Command Control(const fs::path& directory, std::vector<std::string> words)
{
    words.insert(words.begin(), {ServerProgram("pg_ctl"), "--pgdata", directory / "data", "--timeout=300"});
    return Command(std::move(words), directory / "log");
}

std::runtime_error Failure(const std::string& what, const fs::path& directory)
{
    return std::runtime_error(what + ":\n" + core::ReadFile(directory / "log").value_or(""));
}

} // namespace

PostgresServer& PostgresServer::Instance()
{
    // Never destroyed: static objects may still need it at exit, and the janitor clears it away after them.
    static PostgresServer* const server = new PostgresServer;
    return *server;
}

PostgresServer::PostgresServer()
{
    std::string directory = fs::temp_directory_path() / "korvane-postgres-XXXXXX";
    if (!mkdtemp(directory.data()) || (getuid() == 0 && chown(directory.c_str(), Nobody, Nobody) != 0))
        throw std::runtime_error("No directory for PostgreSQL");
    m_directory = directory;
    StartJanitor();

    // The superuser has no password and so gets in only through the socket in our private directory.
    const Command initialise({ServerProgram("initdb"), "--pgdata", m_directory / "data", "--username",
                              "postgres", "--auth-local=trust", "--auth-host=md5", "--encoding=UTF8",
                              "--no-locale", "--no-sync"},
                             m_directory / "log");
    if (!initialise.Run())
        throw Failure("initdb failed", m_directory);

    std::ofstream(m_directory / "data/postgresql.conf", std::ios::app) << "listen_addresses = '127.0.0.1'\n"
                                                                          "unix_socket_directories = '"
                                                                       << m_directory.string()
                                                                       << "'\n"
                                                                          "password_encryption = md5\n"
                                                                          "fsync = off\n"
                                                                          "full_page_writes = off\n";
    std::random_device random;
    for (int tries = 0; tries < PortsToTry; ++tries) {
        m_port = std::uniform_int_distribution(FirstPort, LastPort)(random);
        if (TryToStart())
            return;
    }
    throw Failure("PostgreSQL does not start", m_directory);
}

// The janitor waits for a pipe that closes when this process ends.
// It is nobody's child and has a session of its own, so whatever kills the test spares it.
void PostgresServer::StartJanitor()
{
    const Command stop = Control(m_directory, {"stop", "--mode=immediate"});
    const Command remove({"/bin/rm", "-rf", m_directory}, "/dev/null");
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("No pipe for PostgreSQL's janitor");

    const pid_t child = fork();
    if (child == 0) {
        setsid();
        if (fork() == 0) {
            dup2(ends[0], STDIN_FILENO);
            dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
            dup2(STDOUT_FILENO, STDERR_FILENO);
            close_range(STDERR_FILENO + 1, ~0U, 0);
            char nothing;
            while (read(STDIN_FILENO, &nothing, 1) < 0 && errno == EINTR) {
            }
            // The test may have died while the server was starting and could not be told to stop yet.
            if (!stop.Run()) {
                sleep(StartingSeconds);
                stop.Run();
            }
            remove.Run();
        }
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    close(ends[0]);
}

bool PostgresServer::TryToStart()
{
    m_running = Control(m_directory, {"start", "--options", "-p " + std::to_string(m_port)}).Run();
    return m_running;
}

void PostgresServer::Start()
{
    if (!m_running && !TryToStart())
        throw Failure("PostgreSQL does not start again", m_directory);
}

void PostgresServer::Stop()
{
    if (m_running && !Control(m_directory, {"stop", "--mode=fast"}).Run())
        throw Failure("PostgreSQL does not stop", m_directory);
    m_running = false;
}

void PostgresServer::Execute(const std::string& sql) const
{
    const Command psql({ServerProgram("psql"), "--no-psqlrc", "--quiet", "--host", m_directory, "--port",
                        std::to_string(m_port), "--username=postgres", "--dbname=postgres", "--command", sql},
                       m_directory / "log");
    if (!psql.Run())
        throw Failure(sql, m_directory);
}
