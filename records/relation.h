// How two incidents, or two projects, are related.
#pragma once

#include "records/lists.h"

class KSRelation : public KSRecord {
public:
    explicit KSRelation(std::string type = {}) : Type(std::move(type)) {}

    std::string Type; ///< The name of one of the configuration's relation types.

    const KSLayout& Layout() const override;

private:
    friend class KSRelatedSet;

    KSWatch<KSRecord> m_related;
};

/// Keeps a list of related records and the list of their relations in step, index by index, also when a
/// related record dies. It owns the relations and only refers to the records.
class KSRelatedSet {
public:
    /// `records` must outlive the set, and change only through it.
    explicit KSRelatedSet(KSRecordList& records) : m_records(records) {}

    const KSRelationList& GetRelations() const { return m_relations; }

    /// Null when the record is not related.
    KSRelation* RelationTo(const KSRecord& record) const;

    /// A record that is related already keeps its place and gets the new type.
    KSRelation& Add(KSRecord& record, std::string_view type);

    /// Each record with the type of the relation at the same index, if there is one.
    void AddAll(const KSRecordList& records, const KSRelationList& relations);
    int Remove(KSRecord& record);
    void RemoveAll();

    /// One `pairTag` chunk for each related record: its fields in a `recordTag` chunk, then its relation.
    void Write(KSChunkStream& stream, std::uint32_t pairTag, std::uint32_t recordTag) const;

    /// Reads the open pair chunk into `record`, which `holder` then keeps, and relates it.
    void Read(KSChunkStream& stream, std::uint32_t recordTag, std::unique_ptr<KSRecord> record,
              KSRecord& holder);

private:
    KSRecordList& m_records;
    KSRelationList m_relations;
};
