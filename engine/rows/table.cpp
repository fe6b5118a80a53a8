#include "engine/rows/table.h"

#include <algorithm>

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

long KETable::Update(KEDatabase& database, const KSRecord& record, const KESelection& selection) const
{
    return database.Execute(m_update, ValuesOf(record), selection);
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
