// Descriptions of tables and their columns, for the query builder and the import's data map.
#pragma once

#include <string>
#include <vector>

namespace KSColumnType {
inline constexpr int YesNo = 0;
inline constexpr int Short = 1;
inline constexpr int Integer = 2;
inline constexpr int Number = 3;
inline constexpr int Text = 4;
inline constexpr int Date = 5;
} // namespace KSColumnType

struct KSColumnInfo {
    static constexpr int Unknown = -1;

    std::string Name;              ///< As SQL spells it.
    int Type = KSColumnType::Text; ///< From KEGetTables, the driver's SQL type instead.
    bool Nullable = false;
    int Size = Unknown; ///< The most characters of a text plus one; unknown for long texts and numbers.
    std::string Caption;
    int Precision = Unknown;
    int Scale = Unknown;

    /// What encloses a value of this column in a selection, or 0.
    char GetQuoteChar() const
    {
        switch (Type) {
        case KSColumnType::YesNo:
            return '\'';
        case KSColumnType::Text:
            return '"';
        case KSColumnType::Date:
            return '#';
        default:
            return 0;
        }
    }
};

using KSColumnArray = std::vector<KSColumnInfo>;

struct KSTableInfo {
    enum class Origin { Engine = 3, Catalogue = 4 };

    std::string Name;        ///< As SQL spells it: "Incident".
    std::string DisplayName; ///< "Incidents"; from the driver's catalogue, its remarks.
    KSColumnArray Columns;
    std::string Owner;
    std::string Qualifier;
    Origin Kind = Origin::Catalogue;
};

using KSTableList = std::vector<KSTableInfo>;
