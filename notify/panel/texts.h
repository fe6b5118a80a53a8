// What the server panel says.
#pragma once

#include "platform/ui/text.h"

namespace KNText {
inline constexpr ui::Text Title = "Korvane Notification Server";
inline constexpr ui::Text TitleWithDataSource = "%1 - [%2]";
inline constexpr ui::Text Running = "Running";
inline constexpr ui::Text NotRunning = "Not running";
inline constexpr ui::Text AskMinimize = "Do you want to minimize the notification server window?";
inline constexpr ui::Text AskShutdown = "Are you sure you want to shutdown the notification server?";
inline constexpr ui::Text LogonFailed = "koralertd: cannot log on to %1 as %2: %3";
inline constexpr ui::Text NeedsSwitches = "koralertd: there is no display for the logon dialog.\n"
                                          "Usage: koralertd -U user -P password -D datasource";
} // namespace KNText
