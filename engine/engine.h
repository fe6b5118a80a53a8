// The one engine of the process, and the frames in which every operation runs.
#pragma once

#include "engine/database.h"
#include "engine/errors.h"
#include "engine/failure.h"
#include "engine/lock.h"

#include <atomic>
#include <functional>
#include <memory>

class KSGroupList;
class KSUser;
struct KSLogonInfo;

class KEEngine {
public:
    using Steps = std::function<void(KEDatabase&)>;

    int Logon(KSLogonInfo& info);
    int Logoff();
    KSUser& CurrentUser() { return *m_user; }

    /// True for the outermost call, which begins an operation: all that it runs until the lock is given up
    /// may wait the data source's Timeout in all.
    bool Lock();
    /// The outermost call ends the transaction before it gives up the lock, and returns how that went.
    int Unlock(bool rollback);
    int LockDepth() const { return m_lock.Depth(); }

    /// The writing frame: logon test, lock, `permitted`, session, transaction, steps. A failure rolls back
    /// all that was written since the outermost lock, and later writes under that lock fail with the same
    /// result. `permitted` is asked only when the caller does not hold the lock.
    int Write(const std::function<bool()>& permitted, const Steps& steps);
    int Write(const Steps& steps);

    /// The reading frame. It leaves no transaction open that it began.
    int Read(const Steps& steps);
    /// Like Read, but the steps and the operations that they call see one state of the database.
    int ReadConsistently(const Steps& steps);

    /// Whether the running operation has to respect the user's rights: it was not called under the lock.
    bool ChecksRights() const { return m_lock.Depth() == 1; }

    /// Tells the progress handler of a fetched row, and returns whether it wants no more. Only a fetch that
    /// the caller asked for can be stopped: another operation would take part of the rows for all of them.
    bool StepProgress();

    /// Without the lock, which the statement to stop holds.
    int Cancel()
    {
        if (const int refused = RefuseInsideAWait())
            return refused;
        return Attempt([this] { m_database.Cancel(); }, false);
    }
    /// Nothing for a text that is refused.
    std::optional<std::string> Filter(std::string_view sql);

    /// KEResult::Failed, with the reason told, for a call from inside the wait handler: the operation that
    /// waits holds the lock, and nothing may join it, end it or leave it. KEResult::Ok otherwise.
    int RefuseInsideAWait() const;

    KEErrorReporter errors;
    std::atomic<KEProgressHandler> progressHandler = nullptr;
    std::atomic<KEWaitHandler> waitHandler = nullptr;
    std::atomic<bool> autoNotify = true;

private:
    friend KEEngine& Engine();
    KEEngine();

    int Attempt(const std::function<void()>& work, bool writing);
    int RunSteps(const Steps& steps, bool writing);
    void RunOnLiveConnection(const std::function<void()>& run);
    int FinishTransaction(bool rollback);
    void Identify(const KSLogonInfo& info);
    void LogoffAtExit();
    void Wait(std::chrono::milliseconds waited, std::chrono::milliseconds timeout);
    void EndWait(KEWaitHandler told);

    KENestingLock m_lock;
    KEDatabase m_database;
    std::unique_ptr<KSUser> m_user;
    std::unique_ptr<KSGroupList> m_groups; ///< Owns the groups of the user's security entries.

    bool m_loggedOn = false;
    bool m_keepSession = false;
    /// The thread whose wait handler runs, in the middle of an operation.
    std::atomic<std::thread::id> m_waitingThread;
    /// The handler that has heard of a wait in the running operation, to hear of its end.
    KEWaitHandler m_toldOfWait = nullptr;
    int m_runningOperations = 0;
    int m_runningWrites = 0;
    int m_transactionFailure = KEResult::Ok;
    long m_progressCount = 0;
};

KEEngine& Engine();
