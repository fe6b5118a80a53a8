// The server behind koralertsrv.h: its states, and the pass that works off the pending triggers.
#pragma once

#include "notify/polling/periodicthread.h"
#include "notify/server/recipients.h"

#include <atomic>
#include <string_view>

class KSNotifyTrigger;

/// Any thread may call. The results are those of the exports.
class KNNotifyServer {
public:
    KNNotifyServer();

    int Start();
    int Stop();
    int Suspend();
    int Resume();
    void SetInterval(int seconds) { m_worker.SetInterval(seconds); }

    int State() const { return m_state; }
    int Queued() const { return m_queued; }
    int Processed() const { return m_processed; }

    int Notify(const KSNotifyTrigger& trigger);

    /// What the server's thread does once an interval. A trigger that fails stays in the database for the
    /// next pass, unless its record is gone or the server's user may not read it.
    void RunPass(const std::stop_token& stop = {});

private:
    int ProcessPending(const std::stop_token& stop);
    int Process(KSNotifyTrigger& trigger);
    int Dispatch(const KSNotifyTrigger& trigger);
    int Insert(const KSNotifyTrigger& trigger, const KNRecipients& recipients);

    /// Commits if `steps` return 0, and otherwise rolls back.
    int InTransaction(const std::function<int()>& steps);

    /// Reports a result other than 0, and returns it.
    int Check(int result, std::string_view what);

    std::mutex m_controlMutex; ///< Held while the state changes between stopped, running and paused.
    std::atomic<int> m_state = 0;
    std::atomic<int> m_queued = 0;
    std::atomic<int> m_processed = 0;
    KNPeriodicThread m_worker;
};
