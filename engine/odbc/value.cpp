#include "engine/odbc/value.h"

#include <algorithm>
#include <charconv>

namespace odbc {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    Number number{};
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
        return std::nullopt;
    return number;
}

} // namespace

std::optional<std::int32_t> Cell::Integer() const
{
    return Parse<std::int32_t>(text);
}

std::optional<double> Cell::Number() const
{
    // A driver may write the decimal point of the program's locale.
    std::string digits(text);
    std::ranges::replace(digits, ',', '.');
    return Parse<double>(digits);
}

} // namespace odbc
