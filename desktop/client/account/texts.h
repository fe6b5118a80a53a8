// What an account's window says to the user.
#pragma once

#include "desktop/framework/operations/fieldtexts.h"
#include "platform/ui/text.h"

namespace AccountTexts {

using ui::Text;

inline constexpr Text Account = "Account";
inline constexpr Text WindowTitle = "Account - %1";

inline constexpr Text Name = FieldTexts::AccountName;
inline constexpr Text Code = "Account Code";
inline constexpr Text Description = "Account Description";

inline constexpr Text CodeTaken = "There is an account with the code '%1' already.";
inline constexpr Text ProjectsNeedCode = "An account with projects requires an Account code.";

} // namespace AccountTexts
