#include "engine/rows/table.h"

#include "engine/engine.h"
#include "engine/failure.h"
#include "engine/texts.h"
#include "platform/core/text.h"

#include <algorithm>

namespace {

/// "=" and the part of the column's text before its first zero character; NULL for a text without one.
std::string PartBeforeZero(std::string zeroPosition, const std::string& column)
{
    zeroPosition.replace(zeroPosition.find("%s"), 2, column);
    return "CASE WHEN " + zeroPosition + " > 0 THEN '=' || substr(" + column + ", 1, " + zeroPosition +
           " - 1) END";
}

} // namespace

KETable::KETable(std::string name, std::vector<KEColumn> columns, KEGuard guard, bool versioned)
    : m_name(std::move(name)), m_columns(std::move(columns)), m_guard(guard), m_versioned(versioned)
{
    const auto list = [this](const auto& textOf) {
        std::string text;
        for (const KEColumn& column : m_columns)
            text += (text.empty() ? "" : ",") + textOf(column.info.Name);
        return text;
    };
    using Name = const std::string&;
    m_insert = "INSERT INTO " + m_name + " (" + list([](Name column) { return column; }) + ") VALUES (" +
               list([](Name) { return std::string("?"); }) + ")";
    m_update = "UPDATE " + m_name + " SET " + list([](Name column) { return column + "=?"; });
    m_selectList = list(
        [this](Name column) { return column.find('.') == column.npos ? m_name + "." + column : column; });
}

odbc::Values KETable::ValuesOf(const KSRecord& record) const
{
    odbc::Values values;
    values.reserve(m_columns.size() + 1);
    for (const KEColumn& column : m_columns)
        values.push_back(column.get(record));
    return values;
}

void KETable::Insert(KEDatabase& database, const KSRecord& record) const
{
    database.Execute(m_insert, ValuesOf(record));
}

std::vector<bool> KETable::ReadOnlyInPart(KEDatabase& database, const odbc::Values& values,
                                          const KESelection& selection) const
{
    std::vector<bool> partly(m_columns.size());
    const std::string& zeroPosition = database.Dialect().zeroPosition;
    std::vector<std::size_t> texts;
    std::string parts;
    for (std::size_t i = 0; i < m_columns.size() && !zeroPosition.empty(); ++i) {
        const bool isText = std::holds_alternative<std::string>(values[i]) ||
                            std::holds_alternative<std::monostate>(values[i]);
        if (isText && m_columns[i].info.Type == KSColumnType::Text && m_columns[i].info.Name != "ts") {
            parts += (parts.empty() ? "" : ",") + PartBeforeZero(zeroPosition, m_columns[i].info.Name);
            texts.push_back(i);
        }
    }
    if (texts.empty())
        return partly;
    database.Query("SELECT " + parts + " FROM " + m_name, selection, [&](const odbc::Row& row) {
        for (std::size_t k = 0; k < texts.size(); ++k) {
            const auto* value = std::get_if<std::string>(&values[texts[k]]);
            const std::string_view part = row[k].text;
            if (!part.empty() && part.substr(1) == (value ? std::string_view(*value) : std::string_view()))
                partly[texts[k]] = true;
        }
    });
    return partly;
}

long KETable::Update(KEDatabase& database, const KSRecord& record, const KESelection& selection) const
{
    odbc::Values values = ValuesOf(record);
    const std::vector<bool> partly = ReadOnlyInPart(database, values, selection);
    if (std::ranges::none_of(partly, std::identity()))
        return database.Execute(m_update, std::move(values), selection);

    // What was read of such a text is left out, so that the text stays whole.
    std::string update;
    odbc::Values written;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const std::string& name = m_columns[i].info.Name;
        if (partly[i]) {
            Engine().errors.Tell(KESqlState::Kept, core::Format(KEText::KeptWhole, name.c_str()));
            continue;
        }
        update += (update.empty() ? "UPDATE " + m_name + " SET " : ",") + name + "=?";
        written.push_back(std::move(values[i]));
    }
    return database.Execute(update, std::move(written), selection);
}

long KETable::Delete(KEDatabase& database, const KESelection& selection) const
{
    return database.Execute("DELETE FROM " + m_name, {}, selection);
}

void KETable::Select(KEDatabase& database, const KESelection& selection, const odbc::RowHandler& onRow,
                     const std::string& extraColumns) const
{
    database.Query("SELECT " + m_selectList + extraColumns + " FROM " + m_name, selection, onRow);
}

void KETable::Fill(KSRecord& record, const odbc::Row& row) const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        m_columns[i].set(record, row[i]);
}

void KETable::Identify(KSRecord& record, const odbc::Row& row) const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].identifying)
            m_columns[i].set(record, row[i]);
}

KSTableInfo KETable::Describe(std::string displayName, const std::vector<std::string>& columnNames) const
{
    KSTableInfo table{
        .Name = m_name, .DisplayName = std::move(displayName), .Kind = KSTableInfo::Origin::Engine};
    for (const std::string& name : columnNames)
        for (const KEColumn& column : m_columns)
            if (column.info.Name == name)
                table.Columns.push_back(column.info);

    for (const KEColumn& column : m_columns)
        if (columnNames.empty() && column.info.Name != "ts")
            table.Columns.push_back(column.info);
    return table;
}
