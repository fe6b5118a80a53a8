// What the entity windows have in common to say to the user.
#pragma once

#include "platform/ui/text.h"

namespace FormTexts {

inline constexpr ui::Text NotFound = "The string %1 was not found.";

} // namespace FormTexts
