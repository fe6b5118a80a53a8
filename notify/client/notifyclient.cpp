#include "notify/client/notifyclient.h"

#include "engine/kordata.h"
#include "notify/client/purge.h"
#include "platform/core/guarded.h"
#include "platform/core/scopeexit.h"

namespace {

constexpr int DefaultInterval = 30;

} // namespace

KNNotifyClient::KNNotifyClient()
    : m_poller([this](const std::stop_token&) { PollAndNotify(); }, DefaultInterval)
{
}

void KNNotifyClient::SetHandler(KNMessageHandler handler)
{
    const std::lock_guard lock(m_handlerMutex);
    m_handler = handler;
    if (handler)
        m_poller.Start();
}

int KNNotifyClient::SetInterval(int seconds)
{
    m_poller.SetInterval(seconds);
    return m_handler ? KEResult::Ok : seconds;
}

int KNNotifyClient::Poll()
{
    // Waiting for the other poll could be for ever: it may need the engine's lock, and the caller hold it.
    const std::unique_lock lock(m_pollMutex, std::try_to_lock);
    if (!lock || !m_handler)
        return KEResult::Ok;

    // One turn of the engine's lock for the fetch and the purge: after a logon in between, the notifications
    // of the user before would be taken for the new user's and those from the new user deleted as their own.
    KELock();
    const core::ScopeExit unlock(KEUnLock);
    m_inbox.BeginPoll();
    KSNotifyList polled;
    if (const int result = KEFetchNotifications(&polled, nullptr, nullptr, KEFlag::Row))
        return result;

    const int result = Purge(polled, m_options);
    m_inbox.Replace(polled);
    return result;
}

int KNNotifyClient::Delete(const KSNotifyTrigger& notification)
{
    if (!m_inbox.Holds(notification))
        return KEResult::Ok;
    const int result = DeleteStored(notification);
    if (result == KEResult::Ok)
        m_inbox.Forget(notification);
    return result;
}

void KNNotifyClient::Stop()
{
    SetHandler(nullptr);
    m_poller.Stop();
}

void KNNotifyClient::PollAndNotify()
{
    core::Guarded(KEResult::Failed, [this] { return Poll(); });

    const std::lock_guard lock(m_handlerMutex);
    if (const KNMessageHandler handler = m_handler; handler && !m_inbox.IsEmpty())
        handler();
}
