#include "notify/client/inbox.h"

void KNInbox::BeginPoll()
{
    const std::lock_guard lock(m_mutex);
    m_deletedDuringPoll.clear();
}

void KNInbox::Replace(const KSNotifyList& polled)
{
    const std::lock_guard lock(m_mutex);
    m_polled.DeleteAll();
    for (const KSNotifyTrigger& notification : polled) {
        if (!m_deletedDuringPoll.contains(notification.Stamp))
            m_polled.Adopt(CopyOf(notification));
    }
}

bool KNInbox::IsEmpty() const
{
    const std::lock_guard lock(m_mutex);
    return m_polled.IsEmpty();
}

bool KNInbox::Holds(const KSNotifyTrigger& notification) const
{
    const std::lock_guard lock(m_mutex);
    return m_handedOut.Find(notification) || m_polled.Find(notification);
}

void KNInbox::HandOut(KSNotifyList& list)
{
    const std::lock_guard lock(m_mutex);
    for (KSNotifyTrigger& copy : m_handedOut) {
        if (!m_polled.Find(copy))
            m_handedOut.Remove(copy);
    }
    for (const KSNotifyTrigger& notification : m_polled) {
        if (!m_handedOut.Find(notification))
            m_handedOut.Adopt(CopyOf(notification)).ClearFlags(RecordBit::OwnRow);
    }
    list.Append(m_handedOut);
}

void KNInbox::Forget(const KSNotifyTrigger& notification)
{
    const std::lock_guard lock(m_mutex);
    m_deletedDuringPoll.insert(notification.Stamp);
    if (KSNotifyTrigger* polled = m_polled.Find(notification))
        m_polled.Remove(*polled);
    if (KSNotifyTrigger* copy = m_handedOut.Find(notification))
        m_handedOut.Remove(*copy);
}
