// The values that go into a statement and the rows that come out.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace odbc {

/// The value of one "?"; the default is NULL.
using Value = std::variant<std::monostate, std::int32_t, double, std::string>;
using Values = std::vector<Value>;

/// One column of a fetched row, whole however long it is. Valid until the next row.
struct Cell {
    std::string_view text; ///< Empty for NULL.

    std::optional<std::int32_t> Integer() const;
    std::optional<double> Number() const;
};

using Row = std::vector<Cell>;
using RowHandler = std::function<void(const Row&)>;

} // namespace odbc
