// What the user sees when a library call fails: the message for each result code.
#pragma once

#include "platform/core/fileguard.h"

#include <string>

/// Results of the desktop programs' own.
namespace KSResult {
inline constexpr int DatabaseError = -20000; ///< The database message handler has kept the error.
} // namespace KSResult

/// Results of opening a file with the program that is associated with it.
namespace KSOpenResult {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int SharingViolation = 26;
inline constexpr int BadAssociation = 27;
inline constexpr int NoAssociation = 31;
} // namespace KSOpenResult

/// Empty for success, and for the failures that need no words: a fetch that found nothing, a cancelled logon.
std::string ErrorMessageText(int result);

/// Shows the notes that the engine has told, and then the result's message, if it has one. True only for
/// success.
bool DisplayErrorMessage(int result);

/// The same for a call that `told` watched, but without a box for a failure after which the library has
/// told the user why it refused a file.
bool DisplayErrorMessage(int result, const core::RefusalsTold& told);
