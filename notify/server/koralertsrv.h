// The notification server: turns the triggers that the engine records for every change into one
// notification for each user whom the change concerns. It works over the process's engine logon, and sees
// only the records which that user may fetch.
#pragma once

#include <cstdint>

class KSNotifyTrigger;

namespace KNServerResult {
inline constexpr int AlreadyStarted = -3000;
inline constexpr int NotStarted = -3001;
inline constexpr int AlreadyRunning = -3002;
inline constexpr int NotRunning = -3003;
} // namespace KNServerResult

namespace KNServerState {
inline constexpr int Started = 0x1;
inline constexpr int Running = 0x2; ///< Started and not paused.
inline constexpr int Busy = 0x4;    ///< A pass is under way.
inline constexpr int Error = 0x8;   ///< A failure has been written to standard error; cleared by a stop.
} // namespace KNServerState

struct KNServerOptions {
    static constexpr std::int32_t DefaultInterval = 30;

    std::int32_t Reserved[6] = {};
    std::int32_t Interval = DefaultInterval; ///< Seconds between passes; less than 1 counts as 1.
    void* Window = nullptr;                  ///< The caller's; the server makes no use of it.
};

// Unless it says otherwise, a function returns 0, a KNServerResult or a KEResult.
extern "C" {

int KNSetOptions(const KNServerOptions* options);

/// The first pass comes one interval later.
int KNStartServer();

/// These two let the trigger in hand be finished, and return when no pass is under way.
int KNStopServer();
int KNSuspendServer();

int KNResumeServer();

/// KNServerState bits.
int KNGetState();

/// The number of triggers that the last pass fetched and that are still to be done.
int KNGetQueue();

/// The number of triggers that this process has done.
int KNGetProcessed();

/// Inserts the notifications for `trigger` now, all or none, whether or not the server is started. Deletes
/// no trigger and counts none.
int KNNotify(const KSNotifyTrigger* trigger);
}
