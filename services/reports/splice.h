// Adds a caller's condition to a report's SELECT.
#pragma once

#include <string>
#include <string_view>

namespace reports {

/// The condition alone: without the blanks around it and a leading WHERE.
std::string_view BareCondition(std::string_view selection);

/// `sql` with `condition` in its WHERE clause, beside any condition that it has. Keywords inside literals
/// and brackets are passed over. An empty condition changes nothing.
std::string Splice(std::string_view sql, std::string_view condition);

} // namespace reports
