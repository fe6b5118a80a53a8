#include "desktop/framework/operations/resolve.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/operations/description.h"
#include "desktop/framework/settings/settings.h"
#include "records/project.h"
#include "records/report.h"

namespace {

bool HasKey(const KSRecord& record)
{
    return !record.HasId(NullInt) && !record.HasName({});
}

bool Differ(const KSRecord& read, const KSRecord& cached)
{
    return read.Stamp != cached.Stamp || read.IsStored() != cached.IsStored() ||
           ((read.GetState() | cached.GetState()) & RecordBit::Row);
}

/// The cached record goes on standing for the same stored row.
void TakeValues(KSRecord& cached, const KSRecord& read, const KSEntityDescription& entity)
{
    auto* project = dynamic_cast<KSProject*>(&cached);
    const std::string savedPath = project ? project->SavedPath : std::string();
    const auto [stamp, rights] = std::pair(cached.Stamp, cached.Rights);
    const auto [flags, state] = std::pair(cached.GetFlags(), cached.GetState());

    cached.CopyFrom(read);
    cached.Stamp = stamp;
    cached.Rights = rights;
    cached.RestoreWords(flags & ~RecordBit::Row, (state & ~RecordBit::Untouched) | RecordBit::Row);
    if (project)
        project->SavedPath = savedPath;
    entity.link(cached);
}

} // namespace

KSRecord* KSFindSameKey(const KSRecord& read)
{
    if (!HasKey(read))
        return nullptr;
    // The key numbers of report definitions are not unique; their names are.
    const KSRecordList& list = App().Cache().List(KSEntityOf(read));
    const auto* report = dynamic_cast<const KSReport*>(&read);
    KSRecord* cached = report ? list.FindByName(report->Name) : list.Find(read);
    return cached == &read ? nullptr : cached;
}

core::Answer KSOfferToReplace(KSRecord& cached, const KSRecord& read)
{
    const KSEntityDescription& entity = KSDescribe(KSEntityOf(read));
    const KSRef<KSRecord> living = &cached;
    const std::string name = entity.nameInRefresh ? entity.nameInRefresh(read) : entity.name(read);
    const core::Answer answer = App().Batch().Confirm(entity.texts.askReplace(name), KSPrompt::Any);
    if (living && answer == core::Answer::Yes)
        TakeValues(cached, read, entity);
    return answer;
}

bool KSResolveImported(const KSRecord& read, KSRecord*& existing)
{
    const KSRef<KSRecord> cached = KSFindSameKey(read);
    const bool cancelled =
        cached && Differ(read, *cached) && KSOfferToReplace(*cached, read) == core::Answer::Cancel;
    existing = cached;
    return !cancelled;
}

void KSSettleLoaded(KSRecord& record)
{
    const KSEntityDescription& entity = KSDescribe(KSEntityOf(record));
    const bool stored = record.IsStored();
    const KSRecordBits rowChanged = record.GetState() & RecordBit::Row;
    if (auto* project = dynamic_cast<KSProject*>(&record)) {
        project->SetPath(std::string(project->Name));
        if (stored) {
            project->SavedPath = project->Name;
            project->RemoveAllVersions(); // The one that a new project starts with.
        }
    }
    entity.link(record);
    if (stored)
        record.RestoreWords(entity.AllSets(), rowChanged);
    else
        record.RestoreWords(RecordBit::NotStored, entity.AllParts());
}
