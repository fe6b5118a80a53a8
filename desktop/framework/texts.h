// The words that the whole of the desktop programs shares.
#pragma once

#include "platform/ui/text.h"

namespace Texts {

using ui::Text;

inline constexpr Text New = "<New>";
inline constexpr Text Unknown = "<Unknown>";

inline constexpr Text Accounts = "Accounts";
inline constexpr Text Contacts = "Contacts";
inline constexpr Text Groups = "Groups";
inline constexpr Text Incidents = "Incidents";
inline constexpr Text Notifications = "Notifications";
inline constexpr Text Projects = "Projects";
inline constexpr Text Users = "Users";

inline constexpr Text ReplacesAllData =
    "Importing data into the Korvane data source will destroy all previous data\nDo you wish to continue?";

} // namespace Texts
