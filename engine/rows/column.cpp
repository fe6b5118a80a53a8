#include "engine/rows/column.h"

#include "engine/failure.h"
#include "engine/rows/dates.h"
#include "engine/selection.h"
#include "engine/texts.h"
#include "platform/core/text.h"
#include "records/util/stamptext.h"

#include <cassert>

namespace {

/// A column over a field of type Value, or of a narrower number type.
template <class Value, class ToColumn, class FromColumn>
KEColumn Bind(KSColumnInfo info, const KSField& field, ToColumn toColumn, FromColumn fromColumn)
{
    constexpr bool isText = std::is_same_v<Value, std::string>;
    const auto get = [=](const KSRecord& record) {
        if (field.IsNull(record))
            return odbc::Value();
        return field.Inspect(record, [&]<class Field>(const Field& value) -> odbc::Value {
            if constexpr (std::is_convertible_v<Field, Value>)
                return toColumn(value);
            assert(!"The column does not fit the field.");
            return {};
        });
    };
    const auto set = [=](KSRecord& record, odbc::Cell cell) {
        if (cell.text.empty())
            return field.SetNull(record);
        field.Modify(record, [&]<class Field>(Field& value) {
            if constexpr (isText && std::is_same_v<Field, Value>)
                value = fromColumn(cell);
            else if constexpr (!isText && std::is_arithmetic_v<Field>)
                value = static_cast<Field>(fromColumn(cell));
        });
    };
    return {std::move(info), get, set};
}

std::int32_t ReadInteger(odbc::Cell cell)
{
    return cell.Integer().value_or(NullInt);
}

KEColumn TextColumn(const KSColumnInfo& info, const KSField& field, int limit)
{
    KEColumn column = Bind<std::string>(
        info, field,
        [name = info.Name, limit](const std::string& text) { return CheckedText(name, text, limit); },
        [](odbc::Cell cell) { return cell.text; });
    column.text = field;
    return column;
}

} // namespace

odbc::Value CheckedText(const std::string& column, const std::string& text, int limit)
{
    if (limit > 0 && std::ssize(text) > limit &&
        core::CountCharacters(text) > static_cast<std::size_t>(limit))
        Refuse(KESqlState::TooLong, core::Format(KEText::TooLong, column.c_str(), limit));
    // The drivers would cut the text there.
    if (text.find('\0') != std::string::npos)
        Refuse(KESqlState::BadCharacter, core::Format(KEText::ZeroCharacter, column.c_str()));
    return TextOrNull(text);
}

KEColumn KEColumn::Text(std::string name, const KSField& field, int limit)
{
    return TextColumn({.Name = std::move(name), .Size = limit + 1}, field, limit);
}

int KEColumn::LimitOf(const KSRecord& record, const std::string& field)
{
    const auto isField = [&](const auto& value) { return static_cast<const void*>(&value) == &field; };
    for (const KSFieldInfo& listed : record.Layout().fields) {
        if (listed.field.Inspect(record, isField))
            return static_cast<int>(listed.limit);
    }
    return NoLimit;
}

KEColumn KEColumn::LongText(std::string name, const KSField& field)
{
    return TextColumn({.Name = std::move(name)}, field, 0);
}

KEColumn KEColumn::Integer(std::string name, const KSField& field)
{
    return Bind<std::int32_t>(
        {std::move(name), KSColumnType::Integer}, field, [](std::int32_t value) { return value; },
        ReadInteger);
}

KEColumn KEColumn::Number(std::string name, const KSField& field)
{
    return Bind<double>(
        {std::move(name), KSColumnType::Number}, field, [](double value) { return value; },
        [](odbc::Cell cell) { return cell.Number().value_or(NullDouble); });
}

KEColumn KEColumn::Date(std::string name, const KSField& field)
{
    constexpr int describedSize = 64;
    return Bind<KSTime>(
        {.Name = std::move(name), .Type = KSColumnType::Date, .Size = describedSize}, field,
        [](KSTime time) { return TextOrNull(FormatStoredDate(time)); },
        [](odbc::Cell cell) { return ParseStoredDate(cell.text); });
}

KEColumn KEColumn::Stamp(std::string name, const KSField& field)
{
    return Bind<std::int32_t>({std::move(name)}, field, StampText, ReadInteger);
}

KEColumn KEColumn::Optional() &&
{
    info.Nullable = true;
    return std::move(*this);
}

KEColumn KEColumn::Identifying() &&
{
    identifying = true;
    return std::move(*this);
}
