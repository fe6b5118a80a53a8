// The mark of a record that comes from a data file and has not been stored yet.
#pragma once

#include "records/base/recordbase.h"

namespace RecordBit {
/// In the state word: an insert keeps the record's dates, and its number if that is free.
inline constexpr KSRecordBits Imported = 0x2000;
} // namespace RecordBit
