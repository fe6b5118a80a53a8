// Dates as the database holds them: local time, written "YYYY-MM-DD hh:mm:ss".
#pragma once

#include "records/base/values.h"

#include <string>
#include <string_view>

/// Empty for NullTime.
std::string FormatStoredDate(KSTime time);

/// NullTime for a text that is no date.
KSTime ParseStoredDate(std::string_view text);
