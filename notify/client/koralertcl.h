// The notification client: polls for the notifications of the user who is logged on to the engine.
//
// Polling runs on a thread of its own while a handler is set. The records that the library hands out stay
// its own, and that thread never touches them; fetch and delete them from one thread.
#pragma once

class KSNotifyList;
class KSNotifyTrigger;

namespace KNClientOption {
inline constexpr int KeepOwn = 0x1;        ///< Keep the notifications that the user caused.
inline constexpr int DropDuplicates = 0x2; ///< Keep only the newest of those that say the same.
} // namespace KNClientOption

/// Called on the polling thread after each poll that leaves notifications. It should only pass the news
/// to the thread that reads them, and must not wait for that thread. The result is ignored.
using KNMessageHandler = int (*)();

// Unless it says otherwise, a function returns 0 or a KEResult.
extern "C" {

/// Null stops the polling. When this returns, the handler before is not running and will not be called.
int KNSetMessageHandler(KNMessageHandler handler);

/// Seconds between polls: 30 at first, and at least 1. Applies to the wait that is under way. Returns 0 while
/// a message handler is set, and `seconds` while the client, having none, does not poll.
int KNSetInterval(int seconds);

/// KNClientOption bits, none at first. What a poll does not keep, it deletes from the database.
int KNSetOptions(int options);

/// 1 when the last poll left notifications that have not been deleted since, else 0.
int KNHasNotifications();

/// Adds references to what the last poll left. A record stays valid until it is deleted, or until a later
/// call finds that its notification is gone; a notification that remains keeps its record.
int KNGetNotifications(KSNotifyList* list);

/// Polls now, without calling the handler, and goes on as KNGetNotifications. Does not poll while no
/// handler is set or another poll is under way.
int KNFetchNotifications(KSNotifyList* list);

/// Deletes the notification from the database and destroys the library's record of it, which may be
/// `notification` itself. One that the library does not hold is left alone.
int KNDeleteNotify(KSNotifyTrigger* notification);
}
