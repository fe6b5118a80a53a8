// A connection to a data source. ODBC's own headers stay behind it, and every failure is an odbc::Error.
#pragma once

#include "engine/odbc/error.h"
#include "engine/odbc/value.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace odbc {

class Handle;
class Statement;

struct Credentials {
    std::string dataSource;
    std::string user;
    std::string password;
    bool prompt = false; ///< The driver may ask for what is missing.
    /// "Key=Value;" pairs that the driver takes in place of the data source's own settings. For a data source
    /// whose name a connection string cannot carry (CarriesDataSourceName), they name its driver and all of
    /// its settings, and the connection is made without the name.
    std::string attributes;
};

enum class Info {
    DataSourceName,
    DriverName,
    DriverOdbcVersion,
    DriverVersion,
    OdbcVersion,
    ServerName,
    DatabaseName,
    DbmsName,
    DbmsVersion,
};

enum class Conformance { Api, CallLevel };

// How a save or a read waits for what another program holds
//
// An operation of the engine runs from its outermost lock to the release of that lock: every statement and
// the commit in it, and all the operations that a caller groups under a lock or a transaction of its own.
// The data source's Timeout is one allowance for all the waits of an operation. A call that fails busy, and
// may be tried again, is tried in tries of about WaitSlice; the time that the operation's calls have spent
// so, added up, ends the waiting once it reaches the Timeout. Its own work between waits does not count.
//
// | database                     | one try waits           | tried again              | fails at once     |
// |------------------------------|-------------------------|--------------------------|-------------------|
// | SQLite                       | in the driver, whose    | the transaction's first  | a later statement:|
// |                              | Timeout the logon sets  | statement, which holds   | a deadlock, or a  |
// |                              | to WaitSlice; SQLite's  | nothing yet; COMMIT,     | state older than  |
// |                              | own busy_timeout is 0   | which stays open         | the holder's      |
// | PostgreSQL, Protocol -2      | in the server, for a    | any statement, which the | COMMIT, which     |
// | (the driver's default)       | lock_timeout of         | driver undoes alone      | ends the          |
// |                              | WaitSlice               |                          | transaction       |
// | PostgreSQL, Protocol -1, -0  | lock_timeout = Timeout, | nothing: the driver      | -                 |
// |                              | for each statement      | rolls back the whole     |                   |
// |                              |                         | transaction              |                   |
// | any other database           | as its driver does      | nothing                  | -                 |
//
// - Who hears of it: the engine's KEWaitHandler (engine/errorinfo.h), on the thread that called, between two
//   tries, with the milliseconds that the operation has waited and the Timeout; once more with a negative
//   time as the operation ends. The programs with windows show the wait dialog
//   (desktop/errors/waitdialog.cpp) for calls of the windows' thread, from half a second on, and keep it
//   until the operation ends. A handler that answers non-zero stops the wait: the operation fails, and says
//   that the user stopped it and that nothing was saved, or read. Where a wait cannot be tried again, the
//   handler hears nothing.
// - What is refused meanwhile: on the waiting thread, every call of the engine from inside the handler, the
//   logoff, the lock and the transactions included, with words that say why; other threads wait for the
//   engine's lock. In the programs with windows, nothing comes up that the user did not start
//   (ui::HoldUnasked).
// - A statement's prepare, in which SQLite reads the schema, is tried with the statement, as part of it.
// - Where it does not apply: the catalogue calls (QueryTables, QueryColumns) and the statements that others
//   run through NativeHandle, which wait for one try.

/// How long one try of a statement or a commit waits inside the driver or the database for what another
/// connection holds, where the connection waits in tries.
inline constexpr std::chrono::milliseconds WaitSlice{100};

/// How a connection waits for what another connection holds; see the table above. It is decided once for
/// each connection, and it applies to every Execute, Query and Commit.
struct WaitPolicy {
    /// Which statements may be tried again after they failed busy.
    enum class Statements {
        None,
        /// The first since the transaction began, which holds nothing yet and reads afresh when tried again.
        First,
        /// Any, where the driver undoes a failed statement alone and the transaction goes on.
        Any,
    };

    /// What the waits of one operation may take in all.
    std::chrono::milliseconds total{0};
    /// What the calls of the operation have waited so far; each call that waits adds to it. It outlives the
    /// connection: its owner shares it with the policy of every connection that it makes, and sets it to zero
    /// as an operation begins. Without it, each call may wait the whole total.
    std::shared_ptr<std::chrono::milliseconds> waited;
    Statements statements = Statements::None;
    /// A commit that failed busy leaves the transaction open, to be committed again.
    bool retriesCommit = false;
    /// Whether a failure means that another connection held what was needed, and the call had no effect.
    std::function<bool(const Diagnostics&)> isBusy;
    /// Between two tries, on the thread that called, with what the operation has waited so far. It throws to
    /// stop the wait, and the call fails with what it threw.
    std::function<void(std::chrono::milliseconds waited)> onWait;
};

/// Nothing is permanent until Commit. One thread uses a connection at a time; only Cancel may come from
/// another.
class Connection {
public:
    explicit Connection(const Credentials& credentials);
    /// From a complete connection string, for a database that has no data source yet.
    explicit Connection(const std::string& connectionString);
    /// Rolls back what was not committed.
    ~Connection();

    /// Runs one statement and returns the number of rows it changed. Statements stay prepared for the next
    /// time.
    long Execute(const std::string& sql, const Values& parameters = {});

    /// Runs a SELECT. The handler may run other statements, and may throw to stop.
    void Query(const std::string& sql, const Values& parameters, const RowHandler& onRow);

    /// The driver's catalogue, with the columns of SQLTables and SQLColumns. Names are patterns.
    void QueryTables(const std::string& name, const std::string& type, const RowHandler& onRow);
    void QueryColumns(const std::string& owner, const std::string& table, const RowHandler& onRow);

    void Commit();
    void Rollback();

    /// Ends the transaction and has every statement commit itself from now on, so that whoever runs
    /// statements of their own through the handle holds nothing open for long. Resume goes back.
    void Idle();
    void Resume();

    /// Runs `work` with every statement committed as it runs, for what a database refuses inside a
    /// transaction. What was not committed before is rolled back.
    void OutsideTransaction(const std::function<void()>& work);

    /// Whether a call has found that the server is gone.
    bool IsLost() const;
    /// Connects afresh under the same native handle. After a failure the connection is still lost.
    void Reconnect(const Credentials& credentials);
    /// Rolls back and lets go of the database; the connection is lost until Reconnect.
    void Disconnect();

    /// Makes the statement that is running, if any, fail. Throws if the driver cannot stop it.
    void Cancel();

    std::string GetInfo(Info info) const;
    std::int16_t GetConformance(Conformance conformance) const;

    /// The ODBC connection handle, for code that runs statements of its own.
    void* NativeHandle() const;

    /// Without one, each call is tried once.
    void SetWaitPolicy(WaitPolicy policy) { m_waits = std::move(policy); }
    const WaitPolicy& Waits() const { return m_waits; }

    /// Hears of calls that succeed with a remark, and may throw. By default they are ignored.
    std::function<void(const Diagnostics&)> onWarnings;

private:
    Connection();
    void Connect(const Credentials& credentials);
    void Connect(const std::string& connectionString, bool prompt);
    void BeginManualCommit();
    void SetAutocommit(bool on);
    std::shared_ptr<Statement> NewStatement();
    void Run(const std::string& sql, const Values& parameters,
             const std::function<void(Statement&)>& takeResult);
    void ExecuteCancellable(Statement& statement);
    void ReadRows(Statement& statement, const RowHandler& onRow);
    void ThrowIfCancelled();
    void Patiently(bool retryable, const std::function<void()>& attempt);

    std::unique_ptr<Handle> m_environment;
    std::unique_ptr<Handle> m_handle;
    bool m_connected = false;
    bool m_autocommit = true;
    std::unordered_map<std::string, std::shared_ptr<Statement>> m_prepared;
    WaitPolicy m_waits;
    bool m_transactionBegun = false; ///< A statement has run since the last commit or rollback.

    std::mutex m_cancelMutex;
    Statement* m_executing = nullptr;
    std::atomic<bool> m_cancelled = false;
};

} // namespace odbc
