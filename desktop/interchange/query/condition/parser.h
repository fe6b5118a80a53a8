// Reads the text of a WHERE clause. It reads all of it or none: part of a condition would find other records.
#pragma once

#include "desktop/interchange/query/condition/condition.h"

/// How deep groups may lie inside each other.
inline constexpr int KSMaxConditionDepth = 32;

enum class KSConditionFault {
    None,
    NoColumn,
    NoOperator,
    NoValue,
    NoRange,
    NoConnector,
    UnclosedGroup,
    TooDeep,
};

struct KSParsedCondition {
    std::unique_ptr<KSCondition> root; ///< Null after a fault; without children for an empty text.
    KSConditionFault fault = KSConditionFault::None;
    std::size_t position = 0; ///< Where the part that could not be read begins.
};

/// "WHERE" at the start is optional. It, AND and OR may be in any letter case; operators are in capitals.
KSParsedCondition KSParseCondition(std::string_view text);
