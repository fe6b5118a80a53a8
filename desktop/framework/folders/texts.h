// The texts of the Change Folder dialog.
#pragma once

#include "platform/ui/text.h"

namespace Texts {

inline constexpr ui::Text FileFoundInFolder = "File '%1' found.";
inline constexpr ui::Text AskCreateDirectory = "Directory '%1' does not exist. Do you wish to create it?";
inline constexpr ui::Text CannotCreateDirectory = "Can not create directory";
inline constexpr ui::Text CannotOpenDirectory = "Can not open directory '%1'";
inline constexpr ui::Text CannotReadDrive = "Unable to read drive %1. Make sure the drive door is closed and "
                                            "the disk is formatted and free of errors";

} // namespace Texts
