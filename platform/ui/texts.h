// What the platform layer itself says to the user.
#pragma once

#include "platform/ui/text.h"

namespace ui::Texts {

inline constexpr Text CannotRead = "The file '%1' could not be read.";
inline constexpr Text CannotWrite = "The file '%1' could not be written.";
inline constexpr Text Damaged = "The file '%1' is damaged, or is not of the kind that its name says.";
inline constexpr Text UnknownFileType = "'%1' is not a kind of file that this program opens.";
inline constexpr Text YesAll = "Yes &All";
inline constexpr Text NoAll = "N&o All";
inline constexpr Text NewCaption = "New";
inline constexpr Text OpenCaption = "Open";
inline constexpr Text SaveAsCaption = "Save As";
inline constexpr Text FileFilter = "%1 (%2)";
inline constexpr Text HoldsAtMost = "%s holds at most %i characters";
inline constexpr Text AllDocuments = "Korvane Documents";
inline constexpr Text HelpCaption = "Help";
inline constexpr Text HelpBack = "Back";
inline constexpr Text HelpForward = "Forward";
inline constexpr Text HelpContents = "Contents";

} // namespace ui::Texts
