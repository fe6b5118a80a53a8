// Fetching.
#include "desktop/framework/app/activity.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/operations/cacheupdates.h"
#include "desktop/framework/operations/questions.h"
#include "desktop/framework/settings/settings.h"
#include "engine/results.h"
#include "records/base/recordlist.h"

namespace {

KSRecordBits WantedParts(const KSEntityDescription& entity, KEFlags mask)
{
    return App().Settings().Prompts & KSPrompt::FetchDetail ? entity.AllParts() : entity.PartsOf(mask);
}

/// False when reading the parts would lose changes, and the user neither stores them nor gives them up.
bool MayOverwrite(KSRecord& record, const KSEntityDescription& entity, KSRecordBits parts)
{
    if (!(record.GetState() & parts & ~entity.logs))
        return true;
    const std::string name = entity.nameInRefresh ? entity.nameInRefresh(record) : entity.name(record);
    return KSOfferToStore(record, entity.texts.askRefresh(name));
}

int ReadParts(KSRecord& record, const KSEntityDescription& entity, KSRecordBits parts)
{
    KEFlags owned = parts & RecordBit::Row ? KEFlag::Row : 0;
    KSRecordBits done = parts & RecordBit::Row;
    for (const KSPartDescription& set : entity.sets) {
        if ((parts & set.bit) && !set.read) {
            owned |= set.flag;
            done |= set.bit;
        }
    }
    if (owned) {
        const std::int32_t stampBefore = record.Stamp;
        const KSRecordBits entriesDue = parts & RecordBit::Row ? 0 : record.GetState() & entity.logs;
        if (const int result = entity.fetch(record, owned | KEFlag::Refresh); result != KEResult::Ok)
            return result;
        KSNoteRowRead(record, stampBefore);
        record.ClearFlags(done);
        record.SetState(entriesDue);
    }

    for (const KSPartDescription& set : entity.sets) {
        if (!(parts & set.bit) || !set.read)
            continue;
        if (const int result = set.read(record); result != KEResult::Ok)
            return result;
        record.ClearFlags(set.bit);
        record.ClearState(set.bit);
    }
    entity.link(record);
    return KEResult::Ok;
}

/// The hint tells of the `wanted` parts, of which `parts` have to be read.
int ReadAndTell(KSRecord& record, const KSEntityDescription& entity, KSRecordBits parts, KSRecordBits wanted)
{
    const KSActivity activity(entity.texts.fetching);
    const KSBatch batch;
    const int result = ReadParts(record, entity, parts);
    entity.linkOthers();
    if (result == KEResult::Ok)
        App().Broadcast({record, KSUpdate::Fetched, wanted});
    // Another program has deleted the row. What the record holds is stored nowhere, so no list may show it.
    if (result == KEResult::NotFound && App().Cache().Find(record) == &record)
        KSForget(record);
    return result;
}

bool FetchRecord(KSRecord& record, KSRecordBits parts, KSRecordBits wanted)
{
    const KSEntityDescription& entity = KSDescribe(KSEntityOf(record));
    return parts == 0 || (KSConnectFor(record) && MayOverwrite(record, entity, parts) &&
                          DisplayErrorMessage(ReadAndTell(record, entity, parts, wanted)));
}

int ReadList(const KSEntityDescription& entity, KSRecordList& list, const std::string& where, KEFlags mask)
{
    const KSActivity activity(entity.texts.fetchingAll);
    if (mask & KEFlag::OwnRow) {
        KSRecordList rows;
        if (const int result = KSFetchRows(entity.entity, where.empty() ? nullptr : where.c_str(), rows))
            return result;
        for (KSRecord& record : rows) {
            if (!list.Contains(record))
                list.Add(record);
        }
    }

    const KSRecordBits wanted = WantedParts(entity, mask);
    int result = KEResult::Ok;
    if (const KSRecordBits sets = wanted & entity.AllSets()) {
        const KSBatch batch;
        const KSRecordBits asked = entity.PartsOf(mask);
        // Reading a set may add to the list, when that is the cached one.
        KSRecordList records;
        records.Append(list);
        for (auto record = records.begin(); record != records.end() && result == KEResult::Ok; ++record) {
            if (record->IsStored())
                result =
                    ReadParts(*record, entity, sets & (asked | record->GetFlags()) & ~record->GetState());
        }
        entity.linkOthers();
    }
    App().Broadcast({list, KSUpdate::Fetched, entity.entity, wanted});
    return result;
}

} // namespace

bool KSOperations::Fetch(KSRecord& record, KEFlags mask)
{
    const KSRecordBits wanted = WantedParts(KSDescribe(KSEntityOf(record)), mask);
    return record.IsStored() && FetchRecord(record, wanted & record.GetFlags(), wanted);
}

bool KSOperations::Refresh(KSRecord& record)
{
    const KSRecordBits parts = KSDescribe(KSEntityOf(record)).AllParts();
    return record.IsStored() && FetchRecord(record, parts, parts);
}

bool KSOperations::FetchParts(KSRecord& record, KSRecordBits parts)
{
    parts &= KSDescribe(KSEntityOf(record)).AllParts() & record.GetFlags() & ~record.GetState();
    return !record.IsStored() || FetchRecord(record, parts, parts);
}

bool KSOperations::FetchAll(KSEntity entity, KSRecordList& list, const std::string& where, KEFlags mask)
{
    if (!App().CheckConnection())
        return false;
    const KSEntityDescription& description = KSDescribe(entity);
    const KSRecordBits wanted = WantedParts(description, mask);
    for (KSRecord& record : list) {
        const KSRecordBits atStake = wanted & record.GetFlags() & record.GetState();
        if (record.IsStored() && !FetchRecord(record, atStake, atStake))
            return false;
    }
    return DisplayErrorMessage(ReadList(description, list, where, mask));
}
