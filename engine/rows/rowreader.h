// The step that every fetched row goes through: rights, finding its record, filling it, handing it over.
#pragma once

#include "engine/flags.h"
#include "engine/rows/table.h"

class KSUser;

/// Where fetched rows go. There is a list or a record.
struct KETargets {
    KSRecordList* list = nullptr;
    KSRecord* record = nullptr;
    KSRecordList* lookup = nullptr;
    KEFlags flags = 0;
};

class KERowReader {
public:
    /// A reader that learns parts takes the rows of a Select that learns them.
    KERowReader(KEDatabase& database, const KETable& table, bool learningParts = false);

    /// The record that stands for the row now, or null if the user may not see it. A record that is not
    /// refreshed keeps its state word, since it keeps its unsaved changes.
    KSRecord* Take(const odbc::Row& row, const KETargets& targets);

private:
    KEDatabase& m_database;
    const KETable& m_table;
    const KSUser& m_user;
    bool m_learningParts;
    std::unique_ptr<KSRecord> m_spare; ///< Identifies each row, and becomes its record if it has none.
};

/// The parts are in step with the database.
void MarkStored(KSRecord& record, KSRecordBits parts);
