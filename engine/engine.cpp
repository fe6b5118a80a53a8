#include "engine/engine.h"

#include "engine/texts.h"
#include "platform/core/scopeexit.h"
#include "records/group.h"
#include "records/user.h"

#include <utility>

KEEngine& Engine()
{
    // Never destroyed: a polling thread may still call while the process ends.
    static KEEngine& engine = *new KEEngine;
    return engine;
}

KEEngine::KEEngine() : m_user(std::make_unique<KSUser>()), m_groups(std::make_unique<KSGroupList>())
{
    m_database.onWait = [this](auto waited, auto timeout) { Wait(waited, timeout); };
}

bool KEEngine::Lock()
{
    const bool outermost = m_lock.Lock();
    if (outermost)
        m_database.StartWaits();
    return outermost;
}

void KEEngine::Wait(std::chrono::milliseconds waited, std::chrono::milliseconds timeout)
{
    const KEWaitHandler handler = waitHandler;
    if (!handler)
        return;
    m_toldOfWait = handler;
    m_waitingThread = std::this_thread::get_id();
    const core::ScopeExit done([this] { m_waitingThread = std::thread::id(); });
    if (handler(static_cast<int>(waited.count()), static_cast<int>(timeout.count())) == 0)
        return;
    const bool saving = m_runningWrites > 0 || m_database.IsWriting();
    Refuse(KESqlState::Cancelled, saving ? KEText::StoppedSaving : KEText::StoppedReading);
}

/// Once for each operation that waited, as it has ended and let go of the lock.
void KEEngine::EndWait(KEWaitHandler told)
{
    if (!told)
        return;
    m_waitingThread = std::this_thread::get_id();
    const core::ScopeExit done([this] { m_waitingThread = std::thread::id(); });
    told(-1, 0);
}

int KEEngine::RefuseInsideAWait() const
{
    if (m_waitingThread.load() != std::this_thread::get_id())
        return KEResult::Ok;
    return errors.Refuse(KEResult::Failed, KEText::InsideAWait);
}

int KEEngine::Unlock(bool rollback)
{
    if (!m_lock.IsMine())
        return KEResult::Ok;
    if (m_lock.Depth() > 1) {
        m_lock.Unlock();
        return KEResult::Ok;
    }
    KEWaitHandler told = nullptr;
    int result = KEResult::Ok;
    {
        const core::ScopeExit unlock([this, &told] {
            told = std::exchange(m_toldOfWait, nullptr);
            m_lock.Unlock();
        });
        result = FinishTransaction(rollback);
    }
    EndWait(told);
    return result;
}

int KEEngine::FinishTransaction(bool rollback)
{
    if (m_database.IsWriting() && !rollback)
        Attempt([this] { m_database.Commit(); }, true);
    else
        m_database.Rollback();

    if (m_keepSession)
        m_database.Idle();
    else
        m_database.CloseSession();
    const int failure = std::exchange(m_transactionFailure, KEResult::Ok);
    return rollback ? KEResult::Ok : failure;
}

int KEEngine::Write(const std::function<bool()>& permitted, const Steps& steps)
{
    if (const int refused = RefuseInsideAWait())
        return refused;
    Lock();
    int result = KEResult::NotLoggedOn;
    if (m_loggedOn && ChecksRights() && !permitted())
        result = KEResult::NoRight;
    else if (m_loggedOn)
        result = m_transactionFailure ? m_transactionFailure : RunSteps(steps, true);

    const int commitResult = Unlock(result != KEResult::Ok);
    return result ? result : commitResult;
}

int KEEngine::Write(const Steps& steps)
{
    return Write([] { return true; }, steps);
}

int KEEngine::Read(const Steps& steps)
{
    if (const int refused = RefuseInsideAWait())
        return refused;
    Lock();
    const int result = m_loggedOn ? RunSteps(steps, false) : KEResult::NotLoggedOn;
    // A caller may keep the lock for long, and an open read would keep old rows before its eyes.
    if (m_lock.Depth() > 1 && m_runningOperations == 0 && !m_database.IsWriting())
        m_database.Rollback();
    Unlock(false);
    return result;
}

int KEEngine::ReadConsistently(const Steps& steps)
{
    return Read([&](KEDatabase& database) {
        // A writing transaction keeps the other writers out, which is as good.
        if (m_runningOperations == 1 && !database.IsWriting())
            database.BeginSnapshot();
        steps(database);
    });
}

int KEEngine::RunSteps(const Steps& steps, bool writing)
{
    ++m_runningOperations;
    m_runningWrites += writing;
    const core::ScopeExit finished([this, writing] {
        --m_runningOperations;
        m_runningWrites -= writing;
    });
    const auto run = [&] {
        if (writing)
            m_database.BeginWriting();
        steps(m_database);
    };
    return Attempt(
        [&] {
            m_database.OpenSession();
            if (m_runningOperations > 1)
                return run();
            m_database.ReconnectIfLost();
            RunOnLiveConnection(run);
        },
        writing);
}

/// A driver learns that its server has gone, or has restarted, only when a statement fails. If that was
/// the first statement of the operation, nothing of it has reached the database or the caller, and it can
/// run again on a new connection; a transaction that had written before it still fails as a whole.
void KEEngine::RunOnLiveConnection(const std::function<void()>& run)
{
    const bool written = m_database.IsWriting();
    const long replies = m_database.Replies();
    try {
        run();
    } catch (const odbc::Error& error) {
        if (written || m_database.Replies() != replies || !m_database.Connection().IsLost())
            throw;
        m_database.Rollback();
        try {
            m_database.ReconnectIfLost();
        } catch (const KEFailure&) {
            // What the user has to hear is that the connection was lost, not that a new one failed.
            throw error;
        }
        run();
    }
}

/// Runs `work`, and turns what it throws into a result.
int KEEngine::Attempt(const std::function<void()>& work, bool writing)
{
    int result = KEResult::Failed;
    odbc::Diagnostics diagnostics;
    odbc::Diagnostics told;
    std::string reason;
    try {
        work();
        return KEResult::Ok;
    } catch (const KEFailure& failure) {
        result = failure.result;
        reason = failure.reason;
        told = failure.told;
    } catch (const odbc::Error& error) {
        diagnostics = error.diagnostics;
    } catch (const std::exception& error) {
        diagnostics = {{KESqlState::General, error.what()}};
    }

    if (writing) {
        // Before the report: the other users must not wait while this one reads a message box.
        m_database.Rollback();
        m_transactionFailure = result;
    }
    errors.Report(told, writing);
    if (const int answer = errors.Report(diagnostics, writing))
        result = answer;
    if (!reason.empty())
        result = errors.Refuse(result, reason);
    if (writing)
        m_transactionFailure = result;
    return result;
}

bool KEEngine::StepProgress()
{
    const KEProgressHandler handler = progressHandler;
    return handler && m_runningOperations == 1 && handler(0, 0, 0, 0, ++m_progressCount) != 0;
}

std::optional<std::string> KEEngine::Filter(std::string_view sql)
{
    if (RefuseInsideAWait())
        return std::nullopt;
    m_lock.Lock();
    const core::ScopeExit unlock([this] { m_lock.Unlock(); });
    try {
        return m_database.Filter(sql);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
