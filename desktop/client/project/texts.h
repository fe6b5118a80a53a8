// What a project's window says to the user.
#pragma once

#include "platform/ui/text.h"

namespace ProjectTexts {

using ui::Text;

inline constexpr Text Project = "Project";
inline constexpr Text WindowTitle = "Project - %1";

inline constexpr Text Name = "Project Name";
inline constexpr Text Description = "Project Description";
inline constexpr Text VersionName = "Version Name";

inline constexpr Text ChangeProjectTo = "Change Project To";
inline constexpr Text MoveProjectTo = "Move Project To";
inline constexpr Text Root = "/<ROOT>";

inline constexpr Text ProjectVersion = "Project Version";
inline constexpr Text VersionTaken = "The project has a version '%1' already.";

} // namespace ProjectTexts
