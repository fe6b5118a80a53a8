// What the source-control windows say to the user.
#pragma once

#include "platform/ui/text.h"

namespace SourceTexts {

using ui::Text;

inline constexpr Text CheckIn = "Check In %1";
inline constexpr Text CheckOut = "Check Out %1";
inline constexpr Text Multiple = "Multiple";

inline constexpr Text BuildingHierarchy = "Building SCCS Project heirarchy";
inline constexpr Text ContentsOf = "Contents of %1";
inline constexpr Text AlreadyAttached = "Source %1 is already attached.";

} // namespace SourceTexts
