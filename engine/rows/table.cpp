#include "engine/rows/table.h"

#include "engine/engine.h"
#include "engine/failure.h"
#include "engine/texts.h"
#include "platform/core/text.h"
#include "records/base/layout.h"

#include <string_view>

namespace {

/// The SQL with each %s replaced by the column.
std::string Over(std::string sql, const std::string& column)
{
    constexpr std::string_view Placeholder = "%s";
    for (std::size_t at = 0; (at = sql.find(Placeholder, at)) != sql.npos; at += column.size())
        sql.replace(at, Placeholder.size(), column);
    return sql;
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
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].text)
            m_texts.push_back(i);
    }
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

std::string KETable::OverTexts(const std::string& sql, const char* glue) const
{
    std::string text;
    if (sql.empty() || !HasKey())
        return text;
    for (const std::size_t i : m_texts)
        text += (text.empty() ? "" : glue) + Over(sql, m_name + "." + m_columns[i].info.Name);
    return text;
}

void KETable::LearnParts(KEDatabase& database, KSRecord& record, const KESelection& selection) const
{
    const std::string holds = OverTexts(database.Dialect().holdsZero, "||");
    if (holds.empty())
        return record.SetPartsRead({});
    std::string texts;
    for (const std::size_t i : m_texts)
        texts += "," + m_columns[i].info.Name;
    std::vector<KSPartRead> parts;
    // What the driver gives of a text is the part before its zero character.
    database.Query("SELECT " + holds + texts + " FROM " + m_name, selection, [&](const odbc::Row& row) {
        const std::string_view flags = row[0].text;
        for (std::size_t k = 0; k < m_texts.size() && k < flags.size(); ++k) {
            const KEColumn& column = m_columns[m_texts[k]];
            if (flags[k] == '1')
                parts.push_back({*column.text, column.info.Name, std::string(row[1 + k].text)});
        }
    });
    record.SetPartsRead(std::move(parts));
}

long KETable::Update(KEDatabase& database, KSRecord& record, const KESelection& selection) const
{
    if (!record.IsStored() || !record.PartsKnown())
        LearnParts(database, record, selection);
    if (record.PartsRead().empty())
        return database.Execute(m_update, ValuesOf(record), selection);

    // The columns whose part is still in the record are left out, so that their texts stay whole. The
    // driver prepares each statement anew, and a SET that decided for itself would cost every save more
    // than this costs the few.
    std::string update;
    odbc::Values values;
    std::vector<KSPartRead> kept;
    for (const KEColumn& column : m_columns) {
        if (const KSPartRead* part = column.text ? KSKeptPart(record, *column.text) : nullptr) {
            kept.push_back(*part);
            continue;
        }
        update += (update.empty() ? "UPDATE " + m_name + " SET " : ",") + column.info.Name + "=?";
        values.push_back(column.get(record));
    }
    const long rows = database.Execute(update, std::move(values), selection);
    for (const KSPartRead& part : kept)
        Engine().errors.Tell(KESqlState::Kept, core::Format(KEText::KeptWhole, part.name.c_str()));
    // The others are stored whole now, unless the transaction is rolled back.
    database.OnRollback([held = KSRef<KSRecord>(&record), before = record.PartsRead()] {
        if (held)
            held->SetPartsRead(before);
    });
    record.SetPartsRead(std::move(kept));
    return rows;
}

long KETable::Delete(KEDatabase& database, const KESelection& selection) const
{
    return database.Execute("DELETE FROM " + m_name, {}, selection);
}

void KETable::Select(KEDatabase& database, const KESelection& selection, const odbc::RowHandler& onRow,
                     const std::string& extraColumns, bool learningParts) const
{
    // The bytes that the texts take; which text holds the zero is asked for only where one does.
    const std::string storedBytes = learningParts ? OverTexts(database.Dialect().storedBytes, "+") : "";
    database.Query("SELECT " + m_selectList + extraColumns + (storedBytes.empty() ? "" : "," + storedBytes) +
                       " FROM " + m_name,
                   selection, onRow);
}

void KETable::Fill(KSRecord& record, const odbc::Row& row) const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        m_columns[i].set(record, row[i]);
}

void KETable::NoteParts(KEDatabase& database, KSRecord& record, const odbc::Row* learnedFrom) const
{
    if (database.Dialect().storedBytes.empty() || !HasKey() || m_texts.empty())
        return record.SetPartsRead({});
    if (!learnedFrom)
        return;
    std::size_t read = 0;
    for (const std::size_t i : m_texts)
        read += (*learnedFrom)[i].text.size();
    if (learnedFrom->back().Integer().value_or(0) > static_cast<std::int64_t>(read))
        LearnParts(database, record, ByKey(record));
    else
        record.SetPartsRead({});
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
