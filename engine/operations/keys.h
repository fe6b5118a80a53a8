// Steps on the keys of records: giving out ids, and following a key that changes.
#pragma once

#include "engine/operations/frames.h"
#include "records/imported.h"

/// The `key` column of the row that a modify would write, if there is one.
inline std::optional<std::string> StoredKey(KEDatabase& database, const KETable& table,
                                            const std::string& key, const KSRecord& record,
                                            const KESelection& selection)
{
    std::optional<std::string> stored;
    database.Query("SELECT " + key + " FROM " + table.Name(), selection.Or(table.ByKey(record)),
                   [&](const odbc::Row& row) { stored = row[0].text; });
    return stored;
}

/// Gives a record the next id, unless it is being restored with its own, or was imported with one that is
/// free.
template <class Record>
void AssignId(KEDatabase& database, const KETable& table, Record& record, KSKeyNumber Record::*id,
              KECounter counter, KEFlags flags)
{
    // One stray number in a file must not use up the counter.
    constexpr std::int32_t largestImported = 1'000'000'000;
    const auto isImportedAndFree = [&] {
        return (record.GetState() & RecordBit::Imported) && record.*id > 0 && record.*id <= largestImported &&
               !StoredKey(database, table, "ts", record, {});
    };
    if (((flags & KEFlag::Restore) && record.*id != NullInt) || isImportedAndFree())
        database.Counters().Skip(counter, record.*id);
    else
        SetUndoably(database, record, id, database.Counters().Next(counter));
}

inline void ReplaceKey(KEDatabase& database, const std::string& table, const std::string& column,
                       const std::string& from, const std::string& to)
{
    database.Execute("UPDATE " + table + " SET " + column + " = ?", {to}, Where(column + " = ?", from));
}
