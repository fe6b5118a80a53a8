#include "engine/operations/fetchedset.h"

void KEFetchedSet::Take(const odbc::Row& row, const KSRecordList& held, KEFlags flags)
{
    // Without AddToLookup the reader only searches the list.
    m_reader.Take(
        row,
        {.list = &m_records, .lookup = const_cast<KSRecordList*>(&held), .flags = flags & KEFlag::Refresh});
}

void KEFetchedSet::TakeRelated(const odbc::Row& row, KSRecordList* lookup, KEFlags flags)
{
    ::TakeRelated(m_reader, m_table, row, {.list = &m_records, .lookup = lookup, .flags = flags},
                  m_relations);
}

void KEFetchedSet::Replace(KSRecordList& members)
{
    for (KSRecord& member : members) {
        if (!m_records.Contains(member))
            members.Remove(member);
    }
    members.TakeOverAll(m_records);
    m_records.DeleteAll();
}

void TakeRelated(KERowReader& reader, const KETable& table, const odbc::Row& row, const KETargets& targets,
                 KSRelationList& relations)
{
    if (reader.Take(row, targets))
        relations.AddNew().Type = row[table.ColumnCount()].text;
}

int KESetFetch::operator()(KSRecord* owner, KSRecordList* list, KSRecordList* lookup, KEFlags flags,
                           const std::function<KESelection()>& selection) const
{
    return Read({owner, list}, [&](KEDatabase& database) {
        if (!(flags & askedBy))
            return;
        FetchSet(database, table, *list, lookup, selection(), flags);
        MarkStored(*owner, part);
    });
}
