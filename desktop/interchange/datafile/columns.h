// The columns that a data file can hold for each entity.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class KSRecord;

/// Templates store these numbers.
enum class KSDataTable : std::int16_t { Account, Contact, Incident, Project, Group, User };

constexpr bool IsValid(KSDataTable table)
{
    return table >= KSDataTable::Account && table <= KSDataTable::User;
}

/// One field of a record, as text.
struct KSDataColumn {
    std::string name;
    bool quoted = true;

    /// Empty when the field has no value.
    std::function<std::string(const KSRecord&)> get;

    /// Null stands for no value; an empty text is a value, which as a number is 0.
    std::function<void(KSRecord&, const std::string_view*)> set;

    void Copy(const KSRecord& from, KSRecord& to) const;
};

/// A column's place in its table. Templates store these numbers, so no column may ever move.
using KSColumnIndex = std::uint16_t;
inline constexpr KSColumnIndex KeyColumn = 0;
inline constexpr KSColumnIndex IgnoredColumn = 0xFFFF;

const std::vector<KSDataColumn>& KSDataColumnsOf(KSDataTable table);

/// Null for IgnoredColumn, and for any other index that the table does not have.
const KSDataColumn* KSColumnAt(KSDataTable table, KSColumnIndex index);
