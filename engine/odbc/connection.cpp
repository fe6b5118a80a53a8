#include "engine/odbc/connection.h"

#include "engine/odbc/datasources.h"
#include "engine/odbc/statement.h"
#include "platform/core/scopeexit.h"

#include <thread>

namespace odbc {
namespace {

/// Callers' selections make endless variants of a statement, so the cache starts afresh at this size.
constexpr std::size_t MostPreparedStatements = 256;

/// Drivers disagree on how to escape these in a connection string.
bool FitsConnectionString(std::string_view value)
{
    return value.find_first_of(";{}=%+ ") == std::string::npos;
}

bool FitsConnectionString(const Credentials& credentials)
{
    return FitsConnectionString(credentials.dataSource) && FitsConnectionString(credentials.user) &&
           FitsConnectionString(credentials.password);
}

SQLUSMALLINT InfoType(Info info)
{
    constexpr SQLUSMALLINT types[] = {SQL_DATA_SOURCE_NAME, SQL_DRIVER_NAME, SQL_DRIVER_ODBC_VER,
                                      SQL_DRIVER_VER,       SQL_ODBC_VER,    SQL_SERVER_NAME,
                                      SQL_DATABASE_NAME,    SQL_DBMS_NAME,   SQL_DBMS_VER};
    return types[static_cast<int>(info)];
}

SQLUSMALLINT InfoType(Conformance conformance)
{
    constexpr SQLUSMALLINT types[] = {SQL_ODBC_API_CONFORMANCE, SQL_ODBC_SAG_CLI_CONFORMANCE};
    return types[static_cast<int>(conformance)];
}

SQLCHAR* CharsOrNull(const std::string& text)
{
    return text.empty() ? nullptr : Chars(text);
}

SQLSMALLINT LengthOf(const std::string& text)
{
    return text.empty() ? 0 : SQL_NTS;
}

} // namespace

Connection::Connection() : m_environment(std::make_unique<Handle>(SQL_HANDLE_ENV, nullptr))
{
    m_environment->Check(
        SQLSetEnvAttr(*m_environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0));
    m_handle = std::make_unique<Handle>(SQL_HANDLE_DBC, m_environment.get());
}

Connection::Connection(const Credentials& credentials) : Connection()
{
    Connect(credentials);
}

void Connection::Connect(const Credentials& credentials)
{
    const auto& [dataSource, user, password, prompt, attributes] = credentials;
    const std::string logon = "UID=" + user + ";PWD=" + password + ";";
    if (prompt && FitsConnectionString(credentials)) {
        Connect("DSN=" + dataSource + ";" + logon + attributes, true);
        return;
    }
    // Only SQLite's driver is given settings, and it checks no logon: one that the text cannot carry is left
    // out. Under a name that the text cannot carry either, the settings name the driver and stand for the
    // whole data source.
    if (!attributes.empty()) {
        const std::string name = CarriesDataSourceName(dataSource) ? "DSN=" + dataSource + ";" : "";
        Connect(name + (FitsConnectionString(credentials) ? logon : "") + attributes, false);
        return;
    }
    m_handle->Check(SQLConnect(*m_handle, Chars(dataSource), SQL_NTS, CharsOrNull(user), LengthOf(user),
                               CharsOrNull(password), LengthOf(password)));
    BeginManualCommit();
}

Connection::Connection(const std::string& connectionString) : Connection()
{
    Connect(connectionString, false);
}

Connection::~Connection()
{
    Disconnect();
}

bool Connection::IsLost() const
{
    SQLULEN dead = SQL_CD_FALSE;
    SQLGetConnectAttr(*m_handle, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
    return !m_connected || dead == SQL_CD_TRUE;
}

void Connection::Reconnect(const Credentials& credentials)
{
    Disconnect();
    Connect(credentials);
}

void Connection::Disconnect()
{
    m_prepared.clear();
    if (std::exchange(m_connected, false)) {
        SQLEndTran(SQL_HANDLE_DBC, *m_handle, SQL_ROLLBACK);
        SQLDisconnect(*m_handle);
    }
}

void Connection::Connect(const std::string& connectionString, bool prompt)
{
    SQLCHAR completed[1024];
    SQLSMALLINT length = 0;
    m_handle->Check(SQLDriverConnect(*m_handle, nullptr, Chars(connectionString), SQL_NTS, completed,
                                     sizeof completed, &length,
                                     prompt ? SQL_DRIVER_COMPLETE : SQL_DRIVER_NOPROMPT));
    BeginManualCommit();
}

void Connection::BeginManualCommit()
{
    m_connected = true;
    SetAutocommit(false);
}

void Connection::SetAutocommit(bool on)
{
    m_handle->Check(
        SQLSetConnectAttr(*m_handle, SQL_ATTR_AUTOCOMMIT,
                          reinterpret_cast<SQLPOINTER>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0));
    m_autocommit = on;
    m_transactionBegun = false;
}

void Connection::Idle()
{
    Rollback();
    if (!m_autocommit)
        SetAutocommit(true);
}

void Connection::Resume()
{
    if (m_autocommit)
        SetAutocommit(false);
}

void Connection::OutsideTransaction(const std::function<void()>& work)
{
    Rollback();
    SetAutocommit(true);
    try {
        work();
    } catch (...) {
        SetAutocommit(false);
        throw;
    }
    SetAutocommit(false);
}

std::shared_ptr<Statement> Connection::NewStatement()
{
    m_cancelled = false;
    return std::make_shared<Statement>(*m_handle, [this](const Diagnostics& warnings) {
        if (onWarnings)
            onWarnings(warnings);
    });
}

void Connection::Run(const std::string& sql, const Values& parameters,
                     const std::function<void(Statement&)>& takeResult)
{
    // A statement leaves the cache while it runs: a handler may run the same text again, and one that
    // fails half way is not trusted a second time.
    auto entry = m_prepared.extract(sql);
    std::shared_ptr<Statement> statement = entry ? entry.mapped() : nullptr;
    if (statement)
        statement->Bind(parameters);
    using enum WaitPolicy::Statements;
    const bool retryable = m_waits.statements == Any || (m_waits.statements == First && !m_transactionBegun);
    bool tried = false;
    Patiently(retryable, [&] {
        // SQLite reads the schema as it prepares a statement, and may find the database held as a writer
        // takes it: the prepare waits as the statement does.
        if (!statement) {
            const std::shared_ptr<Statement> prepared = NewStatement();
            prepared->Prepare(sql);
            prepared->Bind(parameters);
            statement = prepared;
        } else if (tried) {
            SQLFreeStmt(*statement, SQL_CLOSE);
        }
        tried = true;
        m_transactionBegun = !m_autocommit;
        ExecuteCancellable(*statement);
    });
    takeResult(*statement);

    if (m_prepared.size() >= MostPreparedStatements)
        m_prepared.clear();
    if (entry)
        m_prepared.insert(std::move(entry));
    else
        m_prepared.emplace(sql, statement);
}

void Connection::ExecuteCancellable(Statement& statement)
{
    const auto setExecuting = [this](Statement* executing) {
        const std::scoped_lock lock(m_cancelMutex);
        m_executing = executing;
    };
    m_cancelled = false;
    setExecuting(&statement);
    const SQLRETURN result = SQLExecute(statement);
    setExecuting(nullptr);
    ThrowIfCancelled();
    statement.Check(result);
}

void Connection::Patiently(bool retryable, const std::function<void()>& attempt)
{
    using namespace std::chrono;
    const auto start = steady_clock::now();
    const milliseconds before = m_waits.waited ? *m_waits.waited : milliseconds(0);
    const auto waited = [&] { return before + duration_cast<milliseconds>(steady_clock::now() - start); };
    bool waiting = false;
    const core::ScopeExit account([&] {
        if (waiting && m_waits.waited)
            *m_waits.waited = waited();
    });
    for (;;) {
        const auto tryStart = steady_clock::now();
        try {
            attempt();
            return;
        } catch (const Error& error) {
            if (!retryable || !m_waits.isBusy || !m_waits.isBusy(error.diagnostics))
                throw;
            waiting = true;
            if (waited() >= m_waits.total)
                throw;
            if (m_waits.onWait)
                m_waits.onWait(waited());
        }
        // A database that answers busy at once must not be asked again and again.
        std::this_thread::sleep_until(tryStart + WaitSlice);
        ThrowIfCancelled();
    }
}

void Connection::Cancel()
{
    const std::scoped_lock lock(m_cancelMutex);
    m_cancelled = true;
    // While rows are read the flag is enough, and SQLCancel would free them under the reader.
    if (m_executing)
        m_executing->Check(SQLCancel(*m_executing));
}

void Connection::ThrowIfCancelled()
{
    if (m_cancelled)
        throw Error(Diagnostics{{"HY008", "The operation was cancelled."}});
}

void Connection::ReadRows(Statement& statement, const RowHandler& onRow)
{
    while (const Row* row = statement.Fetch()) {
        onRow(*row);
        ThrowIfCancelled();
    }
    statement.Close();
}

long Connection::Execute(const std::string& sql, const Values& parameters)
{
    long count = 0;
    Run(sql, parameters, [&](Statement& statement) {
        count = statement.CountChangedRows();
        statement.Close();
    });
    return count;
}

void Connection::Query(const std::string& sql, const Values& parameters, const RowHandler& onRow)
{
    Run(sql, parameters, [&](Statement& statement) { ReadRows(statement, onRow); });
}

void Connection::QueryTables(const std::string& name, const std::string& type, const RowHandler& onRow)
{
    const auto statement = NewStatement();
    statement->Check(SQLTables(*statement, nullptr, 0, nullptr, 0, Chars(name), SQL_NTS, CharsOrNull(type),
                               LengthOf(type)));
    ReadRows(*statement, onRow);
}

void Connection::QueryColumns(const std::string& owner, const std::string& table, const RowHandler& onRow)
{
    const auto statement = NewStatement();
    const std::string everyColumn = "%";
    statement->Check(SQLColumns(*statement, nullptr, 0, CharsOrNull(owner), LengthOf(owner), Chars(table),
                                SQL_NTS, Chars(everyColumn), SQL_NTS));
    ReadRows(*statement, onRow);
}

void Connection::Commit()
{
    // A driver may find nothing to commit on a lost connection, and call that a success.
    if (IsLost())
        throw Error(Diagnostics{{"08S01", "The connection has been lost."}});
    Patiently(m_waits.retriesCommit,
              [this] { m_handle->Check(SQLEndTran(SQL_HANDLE_DBC, *m_handle, SQL_COMMIT)); });
    m_transactionBegun = false;
}

void Connection::Rollback()
{
    m_transactionBegun = false;
    if (SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, *m_handle, SQL_ROLLBACK)))
        return;
    // After an interruption or a full disk a database may have rolled back behind its driver's back, and the
    // driver would never begin a transaction again. Give it one to end.
    SQLExecDirect(*NewStatement(), Chars("BEGIN"), SQL_NTS);
    m_handle->Check(SQLEndTran(SQL_HANDLE_DBC, *m_handle, SQL_ROLLBACK));
}

std::string Connection::GetInfo(Info info) const
{
    char text[1024] = {};
    SQLSMALLINT length = 0;
    m_handle->Check(SQLGetInfo(*m_handle, InfoType(info), text, sizeof text, &length));
    return text;
}

std::int16_t Connection::GetConformance(Conformance conformance) const
{
    std::int16_t level[2] = {}; // Room for a driver that answers with 32 bits.
    m_handle->Check(SQLGetInfo(*m_handle, InfoType(conformance), level, sizeof level[0], nullptr));
    return level[0];
}

void* Connection::NativeHandle() const
{
    return *m_handle;
}

} // namespace odbc
