// What the entity windows have in common to say to the user.
#pragma once

#include "platform/ui/text.h"

namespace FormTexts {

inline constexpr ui::Text NotFound = "The string %1 was not found.";
inline constexpr ui::Text RelateDocuments = "Relate Documents";
inline constexpr ui::Text NoRelationships =
    "No relationships are configured. The administrator can add them in the console.";

} // namespace FormTexts
