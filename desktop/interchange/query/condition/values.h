// The right-hand side of a condition: literals, lists and ranges.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The text between two quotes, with each one inside it doubled. Without a quote character, the text itself.
std::string KSQuoteValue(std::string_view text, char quote);

/// The items of `a`, `(a,b)` or `a AND b` without their quotes; none when the value is no such list.
std::vector<std::string> KSSplitValueList(std::string_view value);

struct KSBounds {
    std::string low;
    std::string high;
};

/// The items as they are written, when there are exactly two.
std::optional<KSBounds> KSBoundsOf(std::string_view value);

// The value with or without the parentheses of a list. Those of a call stay as they are.
std::string KSAsList(std::string_view value);
std::string KSAsSingleValue(std::string_view value);
