// The wizard's messages and captions.
#pragma once

#include "platform/ui/text.h"

namespace KWText {

inline constexpr ui::Text Title = "Korvane Wizard";
inline constexpr ui::Text Step = "Korvane Project Wizard - Step %i";
inline constexpr ui::Text StepOf = "Korvane Project Wizard - Step %i of %i";
inline constexpr ui::Text SourceControlDirectory = "Source Control Directory";

inline constexpr ui::Text ProjectName = "Project Name";
inline constexpr ui::Text VersionName = "Version";
inline constexpr ui::Text UserTier = "User Tier";
inline constexpr ui::Text BusinessTier = "Business Tier";
inline constexpr ui::Text DataTier = "Data Tier";

inline constexpr ui::Text NeedsName = "Please enter a name here.";
inline constexpr ui::Text NameRefused = "A project needs a name of its own among the projects beside it.";
inline constexpr ui::Text AddsUsers =
    "This Korvane Wizard option will add Korvane users.\nTo add Korvane users you must have administrator "
    "privileges.\nDo you have Korvane administrator privileges?";
inline constexpr ui::Text UnreadableTemplate = "The file '%1' cannot be read as a Korvane data set.";

inline constexpr ui::Text Succeeded =
    "Congratulations! The Korvane Wizard has successfully created your project structure in the data source. "
    "You may start kordesk to see the results.";
inline constexpr ui::Text Failed =
    "An error has occured trying to generate the Korvane project structure. Some of your projects may not be "
    "inserted into the data source.";

inline constexpr const char* HelpTopic = "wizard";

} // namespace KWText
