// A throw-away PostgreSQL server on a loopback port.
#pragma once

#include <filesystem>
#include <string>

/// It asks for passwords, runs as an unprivileged user, and ends with the process that made it, however
/// that ends.
class PostgresServer {
public:
    /// The server of this process, started on first use.
    static PostgresServer& Instance();

    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    int Port() const { return m_port; }

    /// Stop cuts every connection; Start comes back on the same port. Each returns when it is done, and
    /// does nothing if it is done already.
    void Stop();
    void Start();

    /// Runs a statement as the superuser, outside any transaction. Throws on failure.
    void Execute(const std::string& sql) const;

private:
    PostgresServer();
    void StartJanitor();
    bool TryToStart();

    std::filesystem::path m_directory;
    int m_port = 0;
    bool m_running = false;
};
