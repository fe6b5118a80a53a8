// What the main frame says to the user.
#pragma once

#include "platform/ui/text.h"

namespace FrameTexts {

using ui::Text;

inline constexpr Text TitleWithName = "%1 [%2]";
inline constexpr Text NotificationsWaiting = "Waiting Notifications";
inline constexpr Text NoNotifications = "No Notifications";
inline constexpr Text CurrentUser = "Current User";
inline constexpr Text CurrentPermissions = "Current Permissions";
inline constexpr Text MayInsert = "Insert";
inline constexpr Text MayModify = "Modify";
inline constexpr Text MayFetch = "Fetch";
inline constexpr Text MayDelete = "Delete";
inline constexpr Text NoRecentFiles = "No Recent Files";
inline constexpr Text NumberedItem = "&%1 %2";

} // namespace FrameTexts
