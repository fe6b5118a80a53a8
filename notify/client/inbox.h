// The notifications that the last poll left, passed from the polling thread to the caller's.
//
// A record and the lists that refer to it belong to one thread. So the caller is handed copies, which only
// the caller's own calls create and destroy.
#pragma once

#include "records/notifytrigger.h"

#include <mutex>
#include <set>

/// Its lock is never held across a call to the engine, so a caller may hold the engine's.
class KNInbox {
public:
    // For a poll: BeginPoll before it reads the database, Replace with what it keeps.
    void BeginPoll();
    void Replace(const KSNotifyList& polled);

    bool IsEmpty() const;
    bool Holds(const KSNotifyTrigger& notification) const;

    /// Brings the caller's copies up to date and adds references to them.
    void HandOut(KSNotifyList& list);

    /// For one that has been deleted from the database. It may be the caller's copy, which is destroyed.
    void Forget(const KSNotifyTrigger& notification);

private:
    mutable std::mutex m_mutex;
    KSNotifyList m_polled;
    KSNotifyList m_handedOut;
    std::set<std::int32_t>
        m_deletedDuringPoll; ///< Stamps; the poll may have read these rows before they went.
};
