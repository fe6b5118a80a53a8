// Reading a record's related sets.
#pragma once

#include "engine/operations/frames.h"
#include "records/lists.h"
#include "records/relation.h"

/// The members of a set as they arrive. The owner's set is replaced only when all are here.
class KEFetchedSet {
public:
    KEFetchedSet(KEDatabase& database, const KETable& table) : m_table(table), m_reader(database, table) {}

    /// Members that the owner has already, in `held`, stay the same records.
    void Take(const odbc::Row& row, const KSRecordList& held, KEFlags flags);

    /// A row with the RelatedType after the table's own columns.
    void TakeRelated(const odbc::Row& row, KSRecordList* lookup, KEFlags flags);

    // Each of these leaves this object empty, for the next owner.

    /// For a list that owns its members.
    void Replace(KSRecordList& members);

    /// For members that `owner` only refers to: calls `link` with each, and with its relation type if it has
    /// one. The owner keeps those that have no other home.
    template <class Record>
    void Link(KSRecord& owner, const auto& link)
    {
        std::size_t index = 0;
        for (KSRecord& record : m_records) {
            const KSRelation* relation = m_relations.GetAt(index++);
            link(static_cast<Record&>(record), relation ? relation->Type : std::string());
            if (m_records.Owns(record))
                owner.Keep(m_records.Release(record));
        }
        m_records.DeleteAll();
        m_relations.DeleteAll();
    }

    /// Replaces the contacts of an account or an incident.
    void LinkContacts(auto& owner)
    {
        owner.RemoveAllContacts();
        Link<KSContact>(owner, [&](KSContact& contact, const std::string&) { owner.AddContact(contact); });
    }

private:
    const KETable& m_table;
    KERowReader m_reader;
    KSRecordList m_records;
    KSRelationList m_relations;
};

/// Takes a row with the RelatedType after the table's own columns, and adds the relation if it adds a record.
void TakeRelated(KERowReader& reader, const KETable& table, const odbc::Row& row, const KETargets& targets,
                 KSRelationList& relations);

/// The whole operation that fetches one set of `owner` into the caller's list, if the flags ask for the set.
struct KESetFetch {
    KEFlags askedBy;
    KSRecordBits part;
    const KETable& table;

    int operator()(KSRecord* owner, KSRecordList* list, KSRecordList* lookup, KEFlags flags,
                   const std::function<KESelection()>& selection) const;
};
