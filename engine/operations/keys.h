// Steps on the keys of records: giving out ids, and following a key that changes.
#pragma once

#include "engine/operations/frames.h"

/// Gives a record the next id, unless it is being restored with its own.
template <class Record>
void AssignId(KEDatabase& database, Record& record, KSKeyNumber Record::*id, KECounter counter, KEFlags flags)
{
    if ((flags & KEFlag::Restore) && record.*id != NullInt)
        database.Counters().Skip(counter, record.*id);
    else
        SetUndoably(database, record, id, database.Counters().Next(counter));
}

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

inline void ReplaceKey(KEDatabase& database, const std::string& table, const std::string& column,
                       const std::string& from, const std::string& to)
{
    database.Execute("UPDATE " + table + " SET " + column + " = ?", {to}, Where(column + " = ?", from));
}
