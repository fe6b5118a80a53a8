// The hints that wait for the end of a batch, and the deleted records that they name.
#pragma once

#include "desktop/framework/hints/updatehint.h"
#include "records/base/recordlist.h"

#include <list>

class KSUpdateHintList {
public:
    /// One for each action and type, in the order of their first hints.
    struct Entry {
        Entry(KSUpdate action, KSEntity type) : hint(records, action, type, 0) {}

        KSRecordList records;
        KSUpdateHint hint;
    };

    /// Adds the hint's records and flags to the entry of its action and type.
    void Merge(const KSUpdateHint& hint);

    /// Takes the record out of the entries there are, and owns it from now on.
    void Bury(std::unique_ptr<KSRecord> record);
    bool IsBuried(const KSRecord& record) const { return m_buried.Contains(record); }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    KSRecordList m_buried;
    std::list<Entry> m_entries;
};
