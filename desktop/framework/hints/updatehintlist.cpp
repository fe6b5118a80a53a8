#include "desktop/framework/hints/updatehintlist.h"

#include <algorithm>

void KSUpdateHintList::Merge(const KSUpdateHint& hint)
{
    auto entry = std::ranges::find_if(m_entries, [&](const Entry& candidate) {
        return candidate.hint.Action == hint.Action && candidate.hint.Type == hint.Type;
    });
    if (entry == m_entries.end())
        entry = m_entries.emplace(entry, hint.Action, hint.Type);

    entry->hint.Flags |= hint.Flags;
    for (KSRecord* record : hint.Records()) {
        const bool stale = hint.Action != KSUpdate::Deleted && IsBuried(*record);
        if (!stale && !entry->records.Contains(*record))
            entry->records.Add(*record);
    }
}

void KSUpdateHintList::Bury(std::unique_ptr<KSRecord> record)
{
    for (Entry& entry : m_entries)
        entry.records.Remove(*record);
    m_buried.Adopt(std::move(record));
}
