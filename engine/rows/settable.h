// A table that holds one related set of each record: a row for each member, marked with its owner's key.
#pragma once

#include "engine/rows/table.h"

class KSRelationList;

/// A set as a record holds it.
struct KEMembers {
    odbc::Value ownerKey;
    const KSRecordList& records;
    const KSRelationList* relations = nullptr; ///< For a table that has a RelatedType.
};

struct KESetTable {
    std::string name;
    std::string ownerColumn;
    /// Taken from each member; the first tells the members apart.
    std::vector<KEColumn> columns;
    /// Where the members have rows of their own, which a user may not be allowed to see.
    const KETable* memberTable = nullptr;
    std::string memberKey;

    /// Stores a set that has no rows yet, as the `part` of its owner.
    void Insert(KEDatabase& database, KSRecord& owner, KSRecordBits part, const KEMembers& members) const;

    /// Makes the stored set the owner's, but keeps what the owner cannot know of: members that are hidden
    /// from the user, and all of them if the set was never read.
    void Rewrite(KEDatabase& database, KSRecord& owner, KSRecordBits part, const KEMembers& members) const;

    void Delete(KEDatabase& database, const KESelection& selection) const;
};

/// The rows whose `column` holds the `key` of a selected row of `table`; every row if all are selected.
KESelection Naming(const std::string& column, const KETable& table, const std::string& key,
                   KESelection selection);
