#include "notify/server/notifyserver.h"

#include "engine/kordata.h"
#include "notify/server/koralertsrv.h"
#include "notify/server/recipients.h"
#include "platform/core/guarded.h"
#include "records/notifytrigger.h"
#include "records/util/datetime.h"

#include <cstdio>

namespace {

constexpr std::string_view FetchFailed = "Error fetching notifications";
constexpr std::string_view RemoveFailed = "Error removing notification";
constexpr std::string_view ProcessFailed = "Error processing notification";

std::string Describe(const KSNotifyTrigger& trigger)
{
    std::string text = trigger.SourceID + "\n";
    if (!trigger.DestinationID.empty())
        text += trigger.DestinationID + "\n";
    return text + core::Format("%s\n%s\n%i\n%i\n%i", trigger.KeyValue.c_str(), trigger.Description.c_str(),
                               trigger.Action, trigger.Type, trigger.NotifyDate);
}

} // namespace

KNNotifyServer::KNNotifyServer()
    : m_worker([this](const std::stop_token& stop) { RunPass(stop); }, KNServerOptions::DefaultInterval)
{
}

int KNNotifyServer::Start()
{
    const std::lock_guard lock(m_controlMutex);
    if (m_state & KNServerState::Started)
        return KNServerResult::AlreadyStarted;
    m_worker.Start();
    m_state |= KNServerState::Started | KNServerState::Running;
    return KEResult::Ok;
}

int KNNotifyServer::Stop()
{
    const std::lock_guard lock(m_controlMutex);
    if (!(m_state & KNServerState::Started))
        return KNServerResult::NotStarted;
    m_worker.Stop();
    m_state = 0;
    return KEResult::Ok;
}

int KNNotifyServer::Suspend()
{
    const std::lock_guard lock(m_controlMutex);
    if (!(m_state & KNServerState::Started))
        return KNServerResult::NotStarted;
    if (!(m_state & KNServerState::Running))
        return KNServerResult::NotRunning;
    m_worker.Stop();
    m_state &= ~KNServerState::Running;
    return KEResult::Ok;
}

int KNNotifyServer::Resume()
{
    const std::lock_guard lock(m_controlMutex);
    if (!(m_state & KNServerState::Started))
        return KNServerResult::NotStarted;
    if (m_state & KNServerState::Running)
        return KNServerResult::AlreadyRunning;
    m_worker.Start();
    m_state |= KNServerState::Running;
    return KEResult::Ok;
}

int KNNotifyServer::Notify(const KSNotifyTrigger& trigger)
{
    return InTransaction([&] { return Dispatch(trigger); });
}

void KNNotifyServer::RunPass(const std::stop_token& stop)
{
    m_state |= KNServerState::Busy;
    Check(core::Guarded(KEResult::Failed, [&] { return ProcessPending(stop); }), FetchFailed);
    m_state &= ~KNServerState::Busy;
}

int KNNotifyServer::ProcessPending(const std::stop_token& stop)
{
    KSNotifyList queue;
    if (const int result = KEFetchNotificationTriggers(&queue, nullptr, nullptr, KEFlag::Row))
        return result;

    queue.Sort();
    m_queued = static_cast<int>(queue.GetCount());
    for (KSNotifyTrigger& trigger : queue) {
        if (stop.stop_requested())
            break;

        const int result = Process(trigger);
        if (result == KEResult::Ok)
            ++m_processed;
        if (result == KEResult::Ok || result == KEResult::NoRow)
            --m_queued;
        if (result == KEResult::NoConnection || result == KEResult::NotLoggedOn)
            break;
    }
    return KEResult::Ok;
}

int KNNotifyServer::Process(KSNotifyTrigger& trigger)
{
    return InTransaction([&] {
        // Deleting comes first, as the claim: of two servers that fetched this trigger, one finds no row.
        const int result = KEDeleteNotifyTrigger(&trigger, nullptr, KEFlag::Row);
        if (result == KEResult::NoRow)
            return result;
        if (result != KEResult::Ok)
            return Check(result, RemoveFailed);

        KNRecipients recipients;
        const int found = Check(FindRecipients(trigger, recipients), Describe(trigger));
        // Rights do not change by waiting: a record that the server may not read goes like one that is gone.
        if (found != KEResult::Ok)
            return found == KEResult::NoRight ? KEResult::Ok : found;
        return Insert(trigger, recipients);
    });
}

int KNNotifyServer::Dispatch(const KSNotifyTrigger& trigger)
{
    KNRecipients recipients;
    if (const int result = FindRecipients(trigger, recipients))
        return Check(result, Describe(trigger));
    return Insert(trigger, recipients);
}

int KNNotifyServer::Insert(const KSNotifyTrigger& trigger, const KNRecipients& recipients)
{
    for (const std::string& userId : recipients) {
        const auto notification = CopyOf(trigger);
        notification->DestinationID = userId;
        if (const int result = KEInsertNotify(notification.get(), KEFlag::Row))
            return Check(result, Describe(*notification));
    }
    return KEResult::Ok;
}

int KNNotifyServer::InTransaction(const std::function<int()>& steps)
{
    const int begun = KEBeginTransaction();
    const int result =
        begun != KEResult::Ok ? Check(begun, ProcessFailed) : core::Guarded(KEResult::Failed, steps);
    const int ended = KEEndTransaction(result != KEResult::Ok);
    return result != KEResult::Ok ? result : Check(ended, ProcessFailed);
}

int KNNotifyServer::Check(int result, std::string_view what)
{
    if (result != KEResult::Ok) {
        m_state |= KNServerState::Error;
        std::fprintf(stderr, "%s\n[%i] %.*s\n\n", KSDateTime::FormatTime(KSDateTime::Now()).c_str(), result,
                     static_cast<int>(what.size()), what.data());
    }
    return result;
}
