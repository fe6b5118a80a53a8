// The markers for "no value", and the results that lists and streams give.
#pragma once

#include <cstdint>
#include <limits>

// A text without a value is the empty text.
inline constexpr std::int32_t NullInt = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int16_t NullShort = std::numeric_limits<std::int16_t>::min();
inline constexpr double NullDouble = std::numeric_limits<double>::lowest();

/// Seconds since 1970.
using KSTime = std::int32_t;
inline constexpr KSTime NullTime = NullInt;

namespace KSResult {
inline constexpr int Ok = 0;
inline constexpr int NoMoreData = 1; ///< The open chunk, or the list being searched, is at its end.
inline constexpr int OutOfRange = 2;
inline constexpr int WrongTag = 2;
inline constexpr int NotFound = 3;
inline constexpr int Damaged = 4; ///< The bytes are cut off or make no sense.
} // namespace KSResult
