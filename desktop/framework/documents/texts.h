// What documents and their forms say to the user.
#pragma once

#include "platform/ui/text.h"

namespace DocumentTexts {

using ui::Text;

inline constexpr Text Modified = "%1*";
inline constexpr Text Truncated = "%s is %i characters long and will be truncated to %i characters";
inline constexpr Text NoteHeader = "FROM:%s    DATE:%s";
inline constexpr Text DiscardNew =
    "This new record cannot be stored as it is.\nDo you wish to throw it away and close its window?";
inline constexpr Text ShownInPart =
    "Only the part before a zero character is shown: another program stored that character, and this program "
    "cannot read past it. The whole text stays stored unless you change it; a save then asks first.";

} // namespace DocumentTexts
