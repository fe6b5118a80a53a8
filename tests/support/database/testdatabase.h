// A real database of either kind for one test or benchmark.
#pragma once

#include "engine/odbc/connection.h"
#include "tests/support/temporarydirectory.h"

#include <memory>
#include <string>
#include <vector>

enum class DatabaseKind { SQLite, PostgreSQL };

const char* NameOf(DatabaseKind kind);

/// Points ODBCINI at a file that only this process and its children use, and returns its path. The first
/// TestDatabase does so by itself.
std::filesystem::path UsePrivateOdbcIni();

/// A data source as kornewdb leaves it, under a name of its own. It is gone with this object.
///
/// The SQL of these members goes straight to the driver and is committed at once. It throws on failure.
class TestDatabase {
public:
    static constexpr const char* Administrator = "admin";
    static constexpr const char* Password = "secret";

    enum class Content { StartingRows, NoTables };

    explicit TestDatabase(DatabaseKind kind = DatabaseKind::SQLite, Content content = Content::StartingRows);
    ~TestDatabase();

    DatabaseKind Kind() const { return m_kind; }

    /// The data source's name.
    const std::string& Name() const { return m_name; }

    /// The database file, on SQLite.
    std::filesystem::path File() const { return m_directory / "korvane.db"; }

    /// Returns the number of rows changed. Dates are written '2024-12-31 23:59:00'.
    long Execute(const std::string& sql, const odbc::Values& parameters = {});

    /// One text per row, with "|" between its columns and nothing for NULL.
    std::vector<std::string> Rows(const std::string& sql, const odbc::Values& parameters = {});

    /// The first of Rows, or an empty text.
    std::string Value(const std::string& sql, const odbc::Values& parameters = {});

    /// The number of rows of "Incident", or of "Incident WHERE Status = 'Open'".
    int Count(const std::string& from);

    /// Every row of every table, sorted: equal before and after means that nothing changed.
    std::vector<std::string> Contents();

    /// Adds a row to Users and lets that user connect.
    void AddUser(const std::string& userId, const std::string& password = Password);

    /// PostgreSQL checks logons itself, so a user needs this before connecting; SQLite does not care.
    void AllowConnection(const std::string& userId, const std::string& password = Password);

    /// Replaces the line of the data source's entry in odbc.ini that sets `key`, or adds `line` at its top.
    void ChangeSetting(const std::string& key, const std::string& line) const;

    /// Registers another data source, named `name`, with the same entry as this one's.
    void AddDataSourceNamed(const std::string& name) const;

    /// The administrator's connection, for work that takes a transaction. The caller commits.
    odbc::Connection& Connection();

    /// Closes that connection; the next use opens another.
    void Disconnect() { m_connection.reset(); }

    /// Makes the database unreachable, and reachable again. On PostgreSQL that stops the server, for every
    /// database of this process; on SQLite only new connections fail.
    void TakeOffline();
    void BringOnline();

private:
    std::string Entry() const;

    DatabaseKind m_kind;
    std::string m_name;
    TemporaryDirectory m_directory;
    std::unique_ptr<odbc::Connection> m_connection;
    bool m_offline = false;
};
