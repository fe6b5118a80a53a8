// The result of a query, held in memory as texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace reportengine {

/// A null is an empty text.
using Row = std::vector<std::string>;

struct Rows {
    std::vector<std::string> columnNames;
    std::vector<Row> rows;

    /// Ignores case. Throws Failure when the query has no such column.
    std::size_t ColumnIndex(std::string_view name) const;
};

} // namespace reportengine
