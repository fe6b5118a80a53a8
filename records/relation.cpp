#include "records/relation.h"

#include "records/base/layout.h"
#include "records/streams/chunkstream.h"

const KSLayout& KSRelation::Layout() const
{
    static const KSLayout layout{
        .fields = {{&KSRelation::Type}},
        .chunk = {&KSRelation::Type},
        .archive = {&KSRelation::Type},
    };
    return layout;
}

KSRelation* KSRelatedSet::RelationTo(const KSRecord& record) const
{
    const std::optional<std::size_t> index = m_records.IndexOf(record);
    return index ? m_relations.GetAt(*index) : nullptr;
}

KSRelation& KSRelatedSet::Add(KSRecord& record, std::string_view type)
{
    KSRelation* relation = RelationTo(record);
    if (!relation) {
        relation = &m_relations.AddNew();
        m_records.Add(record);
        relation->m_related = {&record, [this, relation] { m_relations.Remove(*relation); }};
    }
    relation->Type = type;
    return *relation;
}

void KSRelatedSet::AddAll(const KSRecordList& records, const KSRelationList& relations)
{
    std::size_t index = 0;
    for (KSRecord& record : records) {
        const KSRelation* relation = relations.GetAt(index++);
        Add(record, relation ? relation->Type : std::string());
    }
}

int KSRelatedSet::Remove(KSRecord& record)
{
    KSRelation* relation = RelationTo(record);
    if (!relation)
        return KSResult::NotFound;
    m_records.Remove(record);
    return m_relations.Remove(*relation);
}

void KSRelatedSet::RemoveAll()
{
    m_records.DeleteAll();
    m_relations.DeleteAll();
}

void KSRelatedSet::Write(KSChunkStream& stream, KSTag pairTag, KSTag recordTag) const
{
    for (KSRelation& relation : m_relations) {
        stream.WriteChunk(pairTag, [&] {
            stream.WriteChunk(recordTag, [&] { relation.m_related->ExchangeData(stream); });
            stream.WriteRecord(ChunkTag::Relation, relation);
        });
    }
}

void KSRelatedSet::Read(KSChunkStream& stream, KSTag recordTag, std::unique_ptr<KSRecord> record,
                        KSRecord& holder)
{
    KSRelation relation;
    const int result = stream.ReadChunks([&](KSTag tag) {
        if (tag == recordTag)
            record->ExchangeData(stream);
        else if (tag == ChunkTag::Relation)
            relation.Exchange(stream);
    });
    if (result == KSResult::Ok)
        Add(holder.Keep(std::move(record)), relation.Type);
}
