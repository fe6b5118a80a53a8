// The client behind koralertcl.h: the poll, its thread and the handler.
#pragma once

#include "notify/client/inbox.h"
#include "notify/client/koralertcl.h"
#include "notify/polling/periodicthread.h"

#include <atomic>

/// The results are those of the exports.
class KNNotifyClient {
public:
    KNNotifyClient();

    void SetHandler(KNMessageHandler handler);
    /// 0 while a handler is set and so the client polls; otherwise `seconds`.
    int SetInterval(int seconds);
    void SetOptions(int options) { m_options = options; }

    int Poll();
    int Delete(const KSNotifyTrigger& notification);
    KNInbox& Inbox() { return m_inbox; }

    /// For the end of the process.
    void Stop();

private:
    void PollAndNotify();

    /// Held while the handler runs or is changed; recursive, so that a handler can remove itself.
    std::recursive_mutex m_handlerMutex;
    std::atomic<KNMessageHandler> m_handler = nullptr;
    std::atomic<int> m_options = 0;
    std::mutex m_pollMutex;
    KNInbox m_inbox;
    KNPeriodicThread m_poller;
};
