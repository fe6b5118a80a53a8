// Makers of the columns that show a record's fields.
#pragma once

#include "desktop/framework/nodes/node.h"
#include "desktop/framework/texts.h"
#include "records/util/datetime.h"

/// The text, with a star while the record has unsaved changes.
inline std::string KSMarked(const KSRecord& record, std::string text)
{
    if (record.GetState() != 0)
        text += '*';
    return text;
}

inline std::string KSMarkedName(const KSRecord& record, std::string_view name)
{
    return KSMarked(record, std::string(name.empty() ? Texts::Unknown.View() : name));
}

/// A `field` is a member of the record, or a function of it.
template <class Record>
struct KSColumnsOf {
    static KSColumn Text(ui::Text title, int width, auto field)
    {
        return {title, width, Reader<std::string>(field)};
    }

    /// Shows a text and sorts by the KSSortKey that `key` gives for the record.
    static KSColumn Sorted(ui::Text title, int width, auto field, auto key)
    {
        return {title, width, Reader<std::string>(field), Reader<KSSortKey>(key)};
    }

    /// The column that names the record, and tells whether it has unsaved changes.
    static KSColumn Name(ui::Text title, int width, auto field)
    {
        return Sorted(
            title, width, [field](const Record& record) { return KSMarkedName(record, record.*field); },
            [field](const Record& record) { return KSSortKey::OfText(record.*field); });
    }

    /// The latest comes first.
    static KSColumn Time(ui::Text title, KSTime Record::*field)
    {
        constexpr int Width = std::size("12/31/2000 23:59:59");
        return Sorted(
            title, Width, [field](const Record& record) { return KSDateTime::FormatTime(record.*field); },
            [field](const Record& record) { return KSSortKey::LargerFirst(record.*field); });
    }

private:
    template <class Value>
    static auto Reader(auto field)
    {
        return [field](const KSNode& node) -> Value { return std::invoke(field, node.As<const Record>()); };
    }
};
