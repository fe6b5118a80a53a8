// The values that the query builder proposes for a column.
#pragma once

#include <optional>
#include <string>

class KSCondition;
struct KSColumnInfo;

/// What a new condition on the column starts with.
std::string KSDefaultValue(const KSColumnInfo& column);

/// Whether the column names users, accounts, projects or the values of a parameter.
bool KSHasValueList(const KSCondition& condition);

/// Has the user pick from the cached ones, and gives them as the condition's operator takes them. Nothing
/// when none was picked.
std::optional<std::string> KSPickValues(const KSCondition& condition, const KSColumnInfo& column);
