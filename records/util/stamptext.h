#pragma once

#include "platform/core/text.h"
#include "records/base/values.h"

/// A change stamp as the database holds it: sixteen digits, or no text for no stamp.
inline std::string StampText(std::int32_t stamp)
{
    return stamp == NullInt ? std::string() : core::Format("%016i", stamp);
}
