// What the desktop client's application object and main frame say to the user.
#pragma once

#include "platform/ui/text.h"

namespace ClientTexts {

using ui::Text;

inline constexpr Text Product = "Korvane";
inline constexpr Text Browser = "Korvane Browser";
inline constexpr Text FetchAll = "Do you want to fetch all %1?";
inline constexpr Text NotificationsWaiting = "You have new notifications waiting.";
inline constexpr Text ViewNotifications =
    "You have new notifications waiting. Do you wish to view the new notifications?";
inline constexpr Text NoQueries = "No Saved Queries";
inline constexpr Text FindPlaceholder = "Find in record";
inline constexpr Text SavedQueries = "Saved queries";

} // namespace ClientTexts
