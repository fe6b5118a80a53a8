// The rules for texts that are typed into a record.
#pragma once

#include "platform/ui/text.h"

#include <string>
#include <string_view>

/// The line break that the desktop programs put into a text: into a note header, and where the user types
/// or pastes one.
inline constexpr std::string_view KSLineBreak = "\r\n";

/// A text of `limit` characters or more is reported, and cut to one less, or to two less where the cut
/// would part a CR from its LF. True when that happened.
bool KSCheckTextLength(ui::Text fieldName, std::string& text, std::size_t limit);

/// Ends the text with a blank line, unless it is empty, and adds a line with the user and the time. A text
/// that would then have more than `limit` characters is left as it is, and false returned.
bool KSAppendNoteHeader(std::string& text, std::size_t limit);
