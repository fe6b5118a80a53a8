// The rules for texts that are typed into a record.
#pragma once

#include "platform/ui/text.h"

#include <string>

/// A text of `limit` characters or more is reported, and cut to one less. True when that happened.
bool KSCheckTextLength(ui::Text fieldName, std::string& text, std::size_t limit);

/// Ends the text with a blank line, unless it is empty, and adds a line with the user and the time. A text
/// that would then have more than `limit` characters is left as it is, and false returned.
bool KSAppendNoteHeader(std::string& text, std::size_t limit);
