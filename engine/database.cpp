#include "engine/database.h"

#include "engine/datasource/waits.h"
#include "engine/failure.h"
#include "engine/texts.h"
#include "platform/core/fileguard.h"
#include "platform/core/text.h"

#include <algorithm>
#include <ctime>
#include <utility>

long KEDatabase::Execute(const std::string& sql, odbc::Values values, const KESelection& selection)
{
    // A step that went on after a nested operation had failed must not start a transaction of its own.
    if (!IsWriting())
        throw KEFailure{KEResult::Failed};
    values.insert(values.end(), selection.values.begin(), selection.values.end());
    // A driver that cannot tell answers -1.
    const long changed = std::max(0L, m_connection->Execute(Complete(sql, selection), values));
    m_changedRows += changed;
    ++m_replies;
    return changed;
}

void KEDatabase::Query(const std::string& sql, const KESelection& selection, const odbc::RowHandler& onRow)
{
    m_connection->Query(Complete(sql, selection), selection.values, [&](const odbc::Row& row) {
        ++m_replies;
        onRow(row);
    });
    ++m_replies;
}

std::string KEDatabase::Complete(const std::string& sql, const KESelection& selection) const
{
    return sql + ' ' + (selection.fromCaller ? Filter(selection.text) : selection.text);
}

std::string KEDatabase::Filter(std::string_view sql) const
{
    return FilterSql(sql, m_userId, Now());
}

std::int32_t KEDatabase::Now() const
{
    return static_cast<std::int32_t>(std::time(nullptr) + m_serverAhead);
}

void KEDatabase::OnRollback(std::function<void()> undo)
{
    m_undo.push_back(std::move(undo));
}

void KEDatabase::AfterRollback(std::function<void(KEDatabase&)> undo)
{
    m_undoAfter.push_back(std::move(undo));
}

void KEDatabase::Start(const odbc::Credentials& credentials, const std::string& userId,
                       std::function<void(const odbc::Diagnostics&)> onWarnings)
{
    m_credentials = credentials;
    m_userId = userId;
    m_onWarnings = std::move(onWarnings);
    m_dialect = {};
    m_file.reset();
    m_timeout = datasource::WaitTimeout(credentials.dataSource);
    OpenSession();
    m_credentials.prompt = false;
    try {
        Probe();
    } catch (const odbc::Error&) {
        RefuseAReadOnlyFile();
        throw;
    }
}

void KEDatabase::Probe()
{
    m_dialect = KEDialect::Of(m_connection->GetInfo(odbc::Info::DbmsName));
    Secure();
    m_serverAhead = 0;
    if (m_dialect.clockQuery.empty())
        return;
    const std::time_t before = std::time(nullptr);
    m_connection->Query(m_dialect.clockQuery, {}, [&](const odbc::Row& row) {
        // A time that passed here while the server answered is the same clock.
        const std::time_t server = row[0].Integer().value_or(before);
        m_serverAhead = server - std::clamp(server, before, std::max(before, std::time(nullptr)));
    });
}

/// Learns the file that the new connection keeps the database in. The program must never open the
/// database's files itself, nor let its libraries do so.
void KEDatabase::LearnFiles()
{
    m_file = datasource::DatabaseFile::Of(*m_connection);
    m_connection->Rollback();
    if (m_file)
        core::GuardDataSourceFiles(m_file->Path());
}

/// Holds a new connection to the engine's settings, whatever its data source says, and refuses one that
/// would save where other programs never look.
void KEDatabase::Secure()
{
    SetWaits();
    if (m_dialect.sessionStatements.empty() && m_dialect.journalQuery.empty())
        return;
    LearnFiles();
    std::string journal;
    const auto readJournal = [&](const std::string& sql) {
        m_connection->Query(sql, {}, [&](const odbc::Row& row) { journal = core::ToLower(row[0].text); });
    };
    // SQLite changes neither inside a transaction.
    m_connection->OutsideTransaction([&] {
        for (const std::string& statement : m_dialect.sessionStatements)
            m_connection->Execute(statement);
        if (m_dialect.journalQuery.empty())
            return;
        readJournal(m_dialect.journalQuery);
        if (std::ranges::find(m_dialect.durableJournals, journal) == m_dialect.durableJournals.end())
            readJournal(m_dialect.durableJournalStatement);
    });
    // After the statements above, which have read the file, and before its journal changes under a name
    // that may not be its only one.
    if (m_file)
        RefuseConnection(m_file->ConnectionRefusal());
    if (!m_dialect.journal.empty() && !core::EqualNoCase(journal, m_dialect.journal))
        KeepJournal(journal);
}

/// Puts the file into the journal that the process keeps, `journal` now, if that can be done at once: a
/// logon never waits for other programs to change it. The change comes from the session's own connection,
/// which holds a file in a write-ahead log for as long as it is open.
void KEDatabase::KeepJournal(std::string journal)
{
    m_connection->SetWaitPolicy({});
    try {
        m_connection->OutsideTransaction([&] {
            m_connection->Query("PRAGMA journal_mode = " + m_dialect.journal, {},
                                [&](const odbc::Row& row) { journal = core::ToLower(row[0].text); });
        });
    } catch (const odbc::Error&) {
        // Another program that has the file open keeps it in its journal until it lets go, and a later
        // connection tries again; a file that cannot be written stays as it is.
    }
    SetWaits();
    // Where the process's locks are not safe in a log, any close of the file could drop them and lose saves.
    if (journal == "wal" && m_dialect.journal != "wal") {
        CloseSession();
        throw KEFailure{KEResult::Failed, core::Format(KEText::KeptInALog, m_file->Path().c_str())};
    }
}

/// Has the calls of the connection wait for other programs as odbc/connection.h tells.
void KEDatabase::SetWaits()
{
    using enum odbc::WaitPolicy::Statements;
    odbc::WaitPolicy policy{.total = m_timeout,
                            .waited = m_waited,
                            .statements = m_dialect.retriedStatements,
                            .retriesCommit = m_dialect.retriesCommit,
                            .isBusy = IsBusy};
    // Tried again after the driver has rolled back the whole transaction, a statement would commit the
    // second half of it alone.
    if (policy.statements == Any && !datasource::RollsBackStatementsAlone(m_credentials.dataSource))
        policy.statements = None;
    if (!m_dialect.lockTimeoutStatement.empty()) {
        const auto oneTry = policy.statements == None ? m_timeout : odbc::WaitSlice;
        m_connection->OutsideTransaction(
            [&] { m_connection->Execute(m_dialect.lockTimeoutStatement + std::to_string(oneTry.count())); });
    }
    if (onWait)
        policy.onWait = [this](std::chrono::milliseconds waited) { onWait(waited, m_timeout); };
    m_connection->SetWaitPolicy(std::move(policy));
}

void KEDatabase::RefuseConnection(const std::string& refusal)
{
    if (refusal.empty())
        return;
    // A connection that stayed would be taken as checked at the next operation. Lost, it is made afresh
    // and checked then, under the same handle, which callers may hold.
    m_connection->Disconnect();
    throw KEFailure{KEResult::Failed, refusal};
}

/// Inside the writers' turn: a save that went on through a file that has moved would never reach it.
void KEDatabase::RefuseAMovedFile()
{
    if (!m_file)
        return;
    const std::string refusal = m_file->SaveRefusal();
    if (refusal.empty())
        return;
    m_counters.reset();
    m_file->EmptyLog(*m_connection);
    m_fileMoved = true;
    Refuse(KESqlState::General, refusal);
}

/// The driver's own words for a file that it cannot open on a read-only mount do not say why.
void KEDatabase::RefuseAReadOnlyFile()
{
    if (const std::string refusal = m_file ? core::ReadOnlyMountText(m_file->Path()) : std::string();
        !refusal.empty()) {
        CloseSession();
        throw KEFailure{KEResult::Failed, refusal};
    }
}

void KEDatabase::OpenSession()
{
    if (IsOpen()) {
        m_connection->Resume();
        return;
    }
    try {
        auto connection = std::make_unique<odbc::Connection>(m_credentials);
        connection->onWarnings = m_onWarnings;
        const std::scoped_lock lock(m_connectionMutex);
        m_connection = std::move(connection);
    } catch (const odbc::Error& error) {
        throw KEFailure{.result = KEResult::NoConnection, .told = error.diagnostics};
    }
    Secure();
}

void KEDatabase::ReconnectIfLost()
{
    // A transaction that was cut off has to fail; on a new connection its second half would be committed.
    if (IsWriting() || !m_connection->IsLost())
        return;
    try {
        m_connection->Reconnect(m_credentials);
    } catch (const odbc::Error& error) {
        throw KEFailure{.result = KEResult::NoConnection, .told = error.diagnostics};
    }
    Secure();
}

void KEDatabase::Idle()
{
    Rollback();
    try {
        if (IsOpen())
            m_connection->Idle();
    } catch (const odbc::Error&) {
        // The next operation finds the connection lost, and makes a new one.
    }
}

void KEDatabase::CloseSession()
{
    Rollback();
    // SQLite moves nothing of a log into a file that has moved as it closes: what the session saved would
    // stay beside a name that leads nowhere.
    if (IsOpen() && m_file && !m_connection->IsLost() && !m_file->SaveRefusal().empty())
        m_file->EmptyLog(*m_connection);
    const std::scoped_lock lock(m_connectionMutex);
    m_connection.reset();
}

void KEDatabase::BeginWriting()
{
    if (IsWriting())
        return;
    // Whoever has the connection's handle may have read since our last operation.
    m_connection->Rollback();
    m_counters.emplace(*m_connection);
    RefuseAMovedFile();
}

void KEDatabase::BeginSnapshot()
{
    m_connection->Rollback();
    if (m_dialect.snapshotStatement.empty())
        return;
    // The driver starts a connection's first transaction with a savepoint, inside which the statement fails.
    m_connection->Query("SELECT 1", {}, [](const odbc::Row&) {});
    m_connection->Rollback();
    m_connection->Execute(m_dialect.snapshotStatement);
}

void KEDatabase::Commit()
{
    Counters().Store();
    RefuseAMovedFile();
    m_connection->Commit();
    m_counters.reset();
    m_undo.clear();
    m_undoAfter.clear();
}

void KEDatabase::Rollback()
{
    m_counters.reset();
    for (; !m_undo.empty(); m_undo.pop_back())
        m_undo.back()();
    try {
        if (IsOpen())
            m_connection->Rollback();
    } catch (const odbc::Error&) {
        // Nothing can be committed by mistake: BeginWriting tries again, and fails if that does.
    }
    UndoAfterRollback();
    // Made afresh, a connection to a file that has moved is checked again; under the same handle, which
    // callers may hold.
    if (std::exchange(m_fileMoved, false) && IsOpen())
        m_connection->Disconnect();
}

void KEDatabase::UndoAfterRollback()
{
    const auto undo = std::exchange(m_undoAfter, {});
    if (undo.empty() || !IsOpen())
        return;
    try {
        BeginWriting();
        for (auto step = undo.rbegin(); step != undo.rend(); ++step)
            (*step)(*this);
    } catch (const KEFailure&) {
        // What it would have undone is left as it is, for a later purge.
    } catch (const std::exception&) {
        // The same.
    }
    m_counters.reset();
    try {
        if (IsOpen())
            m_connection->Rollback();
    } catch (const odbc::Error&) {
    }
}

void KEDatabase::Cancel()
{
    const std::scoped_lock lock(m_connectionMutex);
    if (m_connection)
        m_connection->Cancel();
}
