// What the application object says to the user.
#pragma once

#include "platform/ui/text.h"

namespace AppTexts {

using ui::Text;

inline constexpr Text Ready = "Ready";
inline constexpr Text OfferLogon = "This action requires a data source connection. Would you like to logon?";
inline constexpr Text FetchingConfiguration = "Fetching configuration information from the data source";
inline constexpr Text Mailing = "Mailing the current %1";
inline constexpr Text MissingInfo = "Required information is missing. Do you wish to make changes?\n\n%1";
inline constexpr Text NumberedName = "%s #%i";
inline constexpr Text NoRoomForNewProject =
    "New projects go below '%1', whose path leaves no room for a name in the %2 characters of a project's "
    "path.\n"
    "Select another project in the browser, or choose another Default Project in Preferences.";
inline constexpr Text DamagedClipboard = "The record on the clipboard is damaged and can not be pasted.";
inline constexpr Text ProfileNotWritten = "The settings could not be written to '%1'.";

} // namespace AppTexts
