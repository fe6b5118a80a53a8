#include "desktop/framework/operations/cacheupdates.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/operations/description.h"
#include "engine/results.h"

void KSTakeIntoCache(KSEntity entity, const KSRecordList& fetched, KSRecordList& cached, KSRecordList* news)
{
    const KSEntityDescription& description = KSDescribe(entity);
    KSRecordCache& cache = App().Cache();
    for (KSRecord& row : fetched) {
        KSRecord* record = cache.Find(row);
        const bool isNews = !record || (record->GetState() == 0 && record->Stamp != row.Stamp);
        if (!record) {
            record = &row;
            cache.List(entity).TakeOver(row);
        } else if (record != &row && record->GetState() == 0) {
            const std::int32_t stampBefore = record->Stamp;
            record->CopyFrom(row);
            record->ClearFlags(RecordBit::OwnRow);
            KSNoteRowRead(*record, stampBefore);
        }
        description.link(*record);
        cached.Add(*record);
        if (news && isNews)
            news->Add(*record);
    }
    description.linkOthers();
}

int KSFetchRows(KSEntity entity, const char* where, KSRecordList& cached)
{
    KSRecordList fetched;
    const int result = KSDescribe(entity).fetchRows(fetched, where);
    if (result == KEResult::Ok)
        KSTakeIntoCache(entity, fetched, cached);
    return result;
}

int KSMirrorTable(KSEntity entity)
{
    KSRecordList present;
    if (const int result = KSFetchRows(entity, nullptr, present); result != KEResult::Ok)
        return result;
    const KSBatch batch;
    for (KSRecord& record : App().Cache().List(entity)) {
        if (record.IsStored() && !present.Contains(record))
            KSForget(record);
    }
    return KEResult::Ok;
}

void KSNoteRowRead(KSRecord& record, std::int32_t stampBefore)
{
    if (record.Stamp != stampBefore)
        record.SetFlags(KSDescribe(KSEntityOf(record)).AllSets() & ~record.GetState());
}

void KSRevert(KSRecord& record)
{
    record.SetFlags(KSDescribe(KSEntityOf(record)).AllParts());
    record.ClearState(RecordBit::All);
    if (App().Session().IsLoggedOn())
        App().Refresh(record);
}

void KSForget(KSRecord& record)
{
    const KSBatch batch;
    record.RemoveAllLinks();
    if (auto owned = App().Cache().List(KSEntityOf(record)).Release(record))
        App().Batch().Bury(std::move(owned));
    App().OnRecordDeleted(record);
    App().Broadcast({record, KSUpdate::Deleted, RecordBit::Row});
}
