#include "tests/support/database/testdatabase.h"

#include "engine/datasource/datasource.h"
#include "engine/datasource/odbcini.h"
#include "engine/datasource/storedpassword.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "tests/support/database/postgresserver.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace fs = std::filesystem;

namespace {

constexpr const char* Template = "starting_rows";

const fs::path& ProcessDirectory()
{
    static const TemporaryDirectory directory;
    return directory.Path();
}

/// The driver manager remembers what it read under a name, so none is used twice.
std::string NewName()
{
    static int count = 0;
    return "Test" + std::to_string(++count);
}

void Unregister(const std::string& name)
{
    const fs::path file = UsePrivateOdbcIni();
    std::string text = core::ReadFile(file).value_or("");
    if (const std::size_t start = text.find("[" + name + "]\n"); start != text.npos) {
        const std::size_t next = text.find("\n[", start);
        text.erase(start, next == text.npos ? next : next + 1 - start);
        (void)core::WriteFile(file, text);
    }
}

std::string Quoted(const std::string& text, char quote)
{
    std::string quoted(1, quote);
    for (const char character : text)
        quoted.append(character == quote ? 2 : 1, character);
    return quoted + quote;
}

const fs::path& SqliteTemplate()
{
    static const fs::path file = [] {
        const fs::path path = ProcessDirectory() / Template;
        const std::string name = NewName();
        datasource::Create(name, path, {TestDatabase::Administrator, TestDatabase::Password});
        Unregister(name);
        return path;
    }();
    return file;
}

void RegisterOnPostgres(const std::string& name, const std::string& database)
{
    datasource::Register(name, {{"Driver", "PostgreSQL Unicode"},
                                {"Servername", "127.0.0.1"},
                                {"Port", std::to_string(PostgresServer::Instance().Port())},
                                {"Database", database}});
}

/// The administrator owns the database but is no superuser, as on a team's server.
void CreateOnPostgres(const std::string& database, const std::string& original)
{
    PostgresServer::Instance().Execute("CREATE DATABASE " + database + " OWNER " +
                                       TestDatabase::Administrator + " TEMPLATE " + original);
}

void PreparePostgres()
{
    [[maybe_unused]] static const bool prepared = [] {
        PostgresServer::Instance().Execute(core::Format("CREATE USER %s PASSWORD '%s'",
                                                        TestDatabase::Administrator, TestDatabase::Password));
        CreateOnPostgres(Template, "template0");
        const std::string name = NewName();
        RegisterOnPostgres(name, Template);
        datasource::Fill(name, {TestDatabase::Administrator, TestDatabase::Password});
        Unregister(name);
        return true;
    }();
}

} // namespace

const char* NameOf(DatabaseKind kind)
{
    return kind == DatabaseKind::SQLite ? "SQLite" : "PostgreSQL";
}

fs::path UsePrivateOdbcIni()
{
    static const fs::path file = [] {
        const fs::path path = ProcessDirectory() / "user.ini";
        std::ofstream{path};
        setenv("ODBCINI", path.c_str(), 1);

        // Keeps out the machine's data sources, and the driver logs that Debian turns on.
        std::ofstream(ProcessDirectory() / "odbcinst.ini")
            << "[SQLite3]\nDriver = libsqlite3odbc.so\n"
               "[PostgreSQL Unicode]\nDriver = psqlodbcw.so\nCommLog = 0\n";
        setenv("ODBCSYSINI", ProcessDirectory().c_str(), 1);
        return path;
    }();
    return file;
}

TestDatabase::TestDatabase(DatabaseKind kind, Content content) : m_kind(kind), m_name(NewName())
{
    UsePrivateOdbcIni();
    if (kind == DatabaseKind::PostgreSQL) {
        PreparePostgres();
        CreateOnPostgres(m_name, content == Content::StartingRows ? Template : "template0");
        RegisterOnPostgres(m_name, core::ToLower(m_name));
        return;
    }
    if (content == Content::StartingRows)
        fs::copy_file(SqliteTemplate(), File());
    else
        std::ofstream{File()};
    datasource::Register(m_name, datasource::SqliteAttributes(File()));
}

TestDatabase::~TestDatabase()
{
    Disconnect();
    BringOnline();
    Unregister(m_name);
    if (m_kind == DatabaseKind::PostgreSQL) {
        PostgresServer::Instance().Start();
        PostgresServer::Instance().Execute("DROP DATABASE " + m_name + " WITH (FORCE)");
    }
}

/// The entry of the data source in odbc.ini, from its "[" to its last line's end.
std::string TestDatabase::Entry() const
{
    const std::string text = core::ReadFile(UsePrivateOdbcIni()).value();
    const std::size_t section = text.find("[" + m_name + "]\n");
    return text.substr(section, text.find("\n[", section + 1) - section);
}

void TestDatabase::ChangeSetting(const std::string& key, const std::string& line) const
{
    std::string text = core::ReadFile(UsePrivateOdbcIni()).value();
    const std::size_t section = text.find("[" + m_name + "]\n");
    const std::size_t end = std::min(text.find("\n[", section + 1), text.size());
    if (const std::size_t start = text.find(key + " =", section); start < end)
        text.replace(start, text.find('\n', start) - start, line);
    else
        text.insert(text.find('\n', section) + 1, line + "\n");
    if (!core::WriteFile(UsePrivateOdbcIni(), text))
        throw std::runtime_error("odbc.ini cannot be written");
}

void TestDatabase::AddDataSourceNamed(const std::string& name) const
{
    std::string entry = Entry();
    entry.replace(0, entry.find('\n'), "[" + name + "]");
    if (!core::WriteFile(UsePrivateOdbcIni(), core::ReadFile(UsePrivateOdbcIni()).value() + "\n" + entry))
        throw std::runtime_error("odbc.ini cannot be written");
}

odbc::Connection& TestDatabase::Connection()
{
    if (!m_connection)
        m_connection = std::make_unique<odbc::Connection>(odbc::Credentials{m_name, Administrator, Password});
    return *m_connection;
}

long TestDatabase::Execute(const std::string& sql, const odbc::Values& parameters)
{
    try {
        const long changed = Connection().Execute(sql, parameters);
        Connection().Commit();
        return changed;
    } catch (const odbc::Error&) {
        Disconnect();
        throw;
    }
}

std::vector<std::string> TestDatabase::Rows(const std::string& sql, const odbc::Values& parameters)
{
    std::vector<std::string> rows;
    try {
        Connection().Query(sql, parameters, [&](const odbc::Row& row) {
            std::string& line = rows.emplace_back();
            for (const odbc::Cell& cell : row)
                line.append(&cell == &row.front() ? "" : "|").append(cell.text);
        });
        Connection().Commit();
    } catch (const odbc::Error&) {
        Disconnect();
        throw;
    }
    return rows;
}

std::string TestDatabase::Value(const std::string& sql, const odbc::Values& parameters)
{
    const std::vector<std::string> rows = Rows(sql, parameters);
    return rows.empty() ? std::string() : rows.front();
}

int TestDatabase::Count(const std::string& from)
{
    return std::stoi(Value("SELECT COUNT(*) FROM " + from));
}

std::vector<std::string> TestDatabase::Contents()
{
    const std::vector<std::string> tables =
        Rows(m_kind == DatabaseKind::SQLite ? "SELECT lower(name) FROM sqlite_schema WHERE type = 'table'"
                                            : "SELECT tablename FROM pg_tables WHERE schemaname = 'public'");
    std::vector<std::string> contents;
    for (const std::string& table : tables) {
        for (const std::string& row : Rows("SELECT * FROM " + table))
            contents.push_back(table + ": " + row);
    }
    std::ranges::sort(contents);
    return contents;
}

void TestDatabase::AddUser(const std::string& userId, const std::string& password)
{
    Execute("INSERT INTO Users (UserID, Password, ts) VALUES (?, ?, '0000000000000001')",
            {userId, datasource::ScramblePassword(password)});
    AllowConnection(userId, password);
}

void TestDatabase::AllowConnection(const std::string& userId, const std::string& password)
{
    if (m_kind != DatabaseKind::PostgreSQL)
        return;
    // Roles belong to the server, so they outlive a database.
    static std::set<std::string> roles{Administrator};
    const std::string role = Quoted(userId, '"');
    if (roles.insert(userId).second)
        PostgresServer::Instance().Execute("CREATE USER " + role + " IN ROLE " + Administrator);
    PostgresServer::Instance().Execute("ALTER USER " + role + " PASSWORD " + Quoted(password, '\''));
}

void TestDatabase::TakeOffline()
{
    Disconnect();
    if (std::exchange(m_offline, true))
        return;
    if (m_kind == DatabaseKind::PostgreSQL)
        PostgresServer::Instance().Stop();
    else
        fs::rename(File(), m_directory / "away");
}

void TestDatabase::BringOnline()
{
    if (!std::exchange(m_offline, false))
        return;
    if (m_kind == DatabaseKind::PostgreSQL)
        PostgresServer::Instance().Start();
    else
        fs::rename(m_directory / "away", File());
}
