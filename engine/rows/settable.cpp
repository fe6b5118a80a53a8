#include "engine/rows/settable.h"

#include "engine/engine.h"
#include "engine/rows/rowreader.h"
#include "records/parameter.h"
#include "records/relation.h"
#include "records/user.h"

#include <set>

namespace {

using Rows = std::vector<odbc::Values>;

/// Each row is the owner's key, the member's, and the rest. Two records of one member make one row.
Rows RowsOf(const KESetTable& table, const KEMembers& members)
{
    Rows rows;
    std::set<odbc::Values> seen;
    std::size_t index = 0;
    for (const KSRecord& member : members.records) {
        odbc::Values row{members.ownerKey};
        for (const KEColumn& column : table.columns)
            row.push_back(column.get(member));
        if (members.relations)
            row.push_back(
                CheckedText("RelatedType", members.relations->GetAt(index++)->Type, KSParameter::NameLimit));
        if (seen.insert(row).second)
            rows.push_back(std::move(row));
    }
    return rows;
}

void InsertRows(KEDatabase& database, const KESetTable& table, const Rows& rows)
{
    if (rows.empty())
        return;
    std::string names = table.ownerColumn;
    std::string marks = "?";
    for (std::size_t i = 0; i + 1 < rows.front().size(); ++i) {
        names += "," + (i < table.columns.size() ? table.columns[i].info.Name : "RelatedType");
        marks += ",?";
    }
    const std::string sql = "INSERT INTO " + table.name + " (" + names + ") VALUES (" + marks + ")";
    for (const odbc::Values& row : rows)
        database.Execute(sql, row);
}

/// The owner's rows, less those of the members that the user may not fetch.
KESelection VisibleRows(KEDatabase& database, const KESetTable& table, const odbc::Value& ownerKey)
{
    KESelection visible = Where(table.ownerColumn + " = ?", ownerKey);
    const KSUser& user = Engine().CurrentUser();
    if (!table.memberTable || user.Administrator)
        return visible;

    const std::string& memberColumn = table.columns.front().info.Name;
    const auto member = table.memberTable->NewRecord();
    const KESelection linked =
        Where(table.memberKey + " IN (SELECT " + memberColumn + " FROM " + table.name + visible.text + ")",
              ownerKey);
    table.memberTable->Select(database, linked, [&](const odbc::Row& row) {
        table.memberTable->Identify(*member, row);
        if (!(user.StampRights(*member) & Right::Fetch)) {
            visible.text += " AND " + memberColumn + " <> ?";
            visible.values.push_back(table.columns.front().get(*member));
        }
    });
    return visible;
}

std::size_t CountRows(KEDatabase& database, const KESetTable& table, const odbc::Value& ownerKey)
{
    std::size_t count = 0;
    database.Query("SELECT COUNT(*) FROM " + table.name, Where(table.ownerColumn + " = ?", ownerKey),
                   [&](const odbc::Row& row) { count = row[0].Integer().value_or(0); });
    return count;
}

} // namespace

void KESetTable::Insert(KEDatabase& database, KSRecord& owner, KSRecordBits part,
                        const KEMembers& members) const
{
    InsertRows(database, *this, RowsOf(*this, members));
    MarkStored(owner, part);
}

void KESetTable::Rewrite(KEDatabase& database, KSRecord& owner, KSRecordBits part,
                         const KEMembers& members) const
{
    const Rows rows = RowsOf(*this, members);
    const bool wasRead = !(owner.GetFlags() & part);
    bool rowsRemain = true;
    if (wasRead) {
        const KESelection visible = VisibleRows(database, *this, members.ownerKey);
        Delete(database, visible);
        rowsRemain = visible.values.size() > 1;
    }
    if (rowsRemain) {
        for (const odbc::Values& row : rows)
            Delete(database,
                   Where(ownerColumn + " = ? AND " + columns.front().info.Name + " = ?", row[0], row[1]));
    }
    InsertRows(database, *this, rows);

    owner.ClearState(part);
    if (!wasRead && CountRows(database, *this, members.ownerKey) == rows.size())
        owner.ClearFlags(part);
}

void KESetTable::Delete(KEDatabase& database, const KESelection& selection) const
{
    database.Execute("DELETE FROM " + name, {}, selection);
}

KESelection Naming(const std::string& column, const KETable& table, const std::string& key,
                   KESelection selection)
{
    if (!selection.text.empty())
        selection.text = " WHERE " + column + " IN (SELECT " + table.Name() + "." + key + " FROM " +
                         table.Name() + " " + selection.text + ")";
    return selection;
}
