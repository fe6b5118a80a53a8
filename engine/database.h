// The session as the steps of an operation see it: statements, counters, the clock and the transaction.
// It is used under the engine lock only, and its failures are thrown.
#pragma once

#include "engine/counters.h"
#include "engine/datasource/databasefile.h"
#include "engine/odbc/connection.h"
#include "engine/selection.h"
#include "engine/sqlfilter.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class KEDatabase {
public:
    /// Runs `sql`, with `values` for its "?", on the selected rows, and returns how many it changed.
    long Execute(const std::string& sql, odbc::Values values = {}, const KESelection& selection = {});
    void Query(const std::string& sql, const KESelection& selection, const odbc::RowHandler& onRow);
    /// The rows that Execute has changed so far; only a difference means anything.
    long ChangedRows() const { return m_changedRows; }
    /// How often Execute and Query have heard from the database: statements that succeeded and rows read.
    /// Only a difference means anything.
    long Replies() const { return m_replies; }

    /// Only in a writing operation.
    KECounters& Counters() { return m_counters.value(); }

    /// The server's time, so that all users' changes are dated by one clock.
    std::int32_t Now() const;

    /// Has a change to a caller's record taken back if the transaction is rolled back, which can be long
    /// after the operation has returned. The last is undone first.
    void OnRollback(std::function<void()> undo);
    /// Has `undo` run once a rollback is over, in a writing transaction of its own that is rolled back in
    /// turn: for what no other writer may take up meanwhile, as the transaction that was rolled back may have
    /// lost its turn before. It does not run where the turn cannot be had.
    void AfterRollback(std::function<void(KEDatabase&)> undo);

    const KEDialect& Dialect() const { return m_dialect; }
    odbc::Connection& Connection() { return *m_connection; }
    std::string Filter(std::string_view sql) const;

    // The rest is for the engine's frames.

    /// Connects, and learns the dialect and the server's time. `userId` is what $USERID stands for.
    void Start(const odbc::Credentials& credentials, const std::string& userId,
               std::function<void(const odbc::Diagnostics&)> onWarnings);
    /// Connects again as Start did, unless still connected.
    void OpenSession();
    /// Between operations: ends the transaction, and leaves the statements of whoever else has the connection
    /// to commit themselves.
    void Idle();
    /// For an open session in which no statement is running.
    void ReconnectIfLost();
    void CloseSession();
    bool IsOpen() const { return m_connection != nullptr; }

    bool IsWriting() const { return m_counters.has_value(); }
    /// Begins a writing transaction unless one is under way.
    void BeginWriting();
    void BeginSnapshot();
    void Commit();
    /// Also ends a transaction that only read. It does not fail.
    void Rollback();

    /// From any thread.
    void Cancel();

    /// As an operation begins: its calls may wait the data source's Timeout in all (odbc/connection.h).
    void StartWaits() { *m_waited = {}; }
    /// Hears between two tries of a call that waits for another program, and throws to stop the wait; see
    /// odbc::WaitPolicy.
    std::function<void(std::chrono::milliseconds waited, std::chrono::milliseconds timeout)> onWait;

private:
    std::string Complete(const std::string& sql, const KESelection& selection) const;
    void Probe();
    void Secure();
    void LearnFiles();
    void KeepJournal(std::string journal);
    void RefuseConnection(const std::string& refusal);
    void RefuseAMovedFile();
    void RefuseAReadOnlyFile();
    void UndoAfterRollback();
    void SetWaits();

    odbc::Credentials m_credentials;
    std::string m_userId;
    std::function<void(const odbc::Diagnostics&)> m_onWarnings;
    KEDialect m_dialect;
    std::optional<datasource::DatabaseFile> m_file; ///< Nothing where a server keeps the database.
    bool m_fileMoved = false;                       ///< The connection goes with the transaction.
    std::int64_t m_serverAhead = 0;                 ///< In seconds.
    std::chrono::milliseconds m_timeout{};          ///< The data source's, for all the waits of an operation.
    /// What the running operation has waited so far, over all its connections.
    std::shared_ptr<std::chrono::milliseconds> m_waited = std::make_shared<std::chrono::milliseconds>();

    std::mutex m_connectionMutex; ///< Keeps the connection alive for Cancel.
    std::unique_ptr<odbc::Connection> m_connection;
    std::optional<KECounters> m_counters;
    std::vector<std::function<void()>> m_undo;
    std::vector<std::function<void(KEDatabase&)>> m_undoAfter;
    long m_changedRows = 0;
    long m_replies = 0;
};
