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

/// For a modify that leaves the own row alone: sets must not be written for a record that is gone.
inline void RequireRow(KEDatabase& database, const KETable& table, const KSRecord& record)
{
    if (!StoredKey(database, table, "ts", record, {}))
        throw KEFailure{KEResult::NoRow};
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

/// For a modify by selection: the record takes the selected row's id. Giving the row the record's would cut
/// it off from its history and its links.
template <class Record>
void TakeStoredId(KEDatabase& database, const KETable& table, const std::string& column, Record& record,
                  KSKeyNumber Record::*id, const KESelection& selection)
{
    if (!selection.fromCaller)
        return;
    if (const auto stored = StoredKey(database, table, column, record, selection))
        SetUndoably(database, record, id, std::stoi(*stored));
}

inline void ReplaceKey(KEDatabase& database, const std::string& table, const std::string& column,
                       const std::string& from, const std::string& to)
{
    database.Execute("UPDATE " + table + " SET " + column + " = ?", {to}, Where(column + " = ?", from));
}
