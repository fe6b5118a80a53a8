// KMDocument's relating of records, and what it does to other records on the way.
#include "desktop/client/app/fetchall.h"
#include "desktop/client/forms/entitydocument.h"
#include "desktop/client/forms/relatedialog.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/lists/entitylists.h"
#include "desktop/framework/operations/placement.h"

#include <utility>

void KMDocument::AttachRelated(const QString& caption, const Relations& relations)
{
    if (!KMAskFetchAll(Entity(), true) || !FetchSet(relations.part))
        return;
    KSRecordList candidates;
    KSSubtractRecordLists(candidates, App().Cache().List(Entity()), relations.of(*GetRecord()));
    candidates.Remove(*GetRecord());

    KSRecordList picks;
    KMRelateDocumentsDialog dialog(caption, KSMakeNodeList(Entity()), candidates, picks);
    if (!dialog.Run() || !GetRecord())
        return;
    const std::string cross = dialog.CrossRelationship();
    if (!cross.empty() && !FetchSet(picks, relations.part))
        return;

    KSRecord& record = *GetRecord();
    for (KSRecord& other : picks)
        relations.add(record, other, dialog.MainRelationship());
    KSMarkAndAnnounce(record, relations.part);
    if (cross.empty())
        return;

    const auto referBack = [&](KSRecord& other) {
        const bool isNew = !relations.of(other).Contains(record);
        relations.add(other, record, cross);
        return isNew;
    };
    ChangeOthers(picks, relations.part, referBack,
                 [this, remove = relations.remove](KSRecord& other) { remove(other, *GetRecord()); });
}

void KMDocument::DetachRelated(const KSRecordList& others, const Relations& relations)
{
    if (!FetchSet(relations.part))
        return;
    for (KSRecord& other : others)
        relations.remove(*GetRecord(), other);
    KSMarkAndAnnounce(*GetRecord(), relations.part);
}

void KMDocument::ChangeOthers(const KSRecordList& others, KSRecordBits theirPart,
                              const std::function<bool(KSRecord&)>& change,
                              const std::function<void(KSRecord&)>& undo)
{
    std::vector<SideEffect> effects;
    {
        const KSBatch batch;
        for (KSRecord& other : others) {
            if (change(other))
                effects.push_back({&other, theirPart, undo, !(other.GetState() & theirPart)});
            KSMarkAndAnnounce(other, theirPart);
        }
    }
    // Only now, or the hints above would be taken for further changes.
    m_sideEffects.insert(m_sideEffects.end(), effects.begin(), effects.end());
}

void KMDocument::CollectChangedOthers(KSRecordBits theirPart, KSRecordList& others) const
{
    for (const SideEffect& effect : m_sideEffects) {
        if (effect.other && effect.part == theirPart && !others.Contains(*effect.other))
            others.Add(*effect.other);
    }
}

void KMDocument::OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint)
{
    // A record that has been stored meanwhile keeps what it was given.
    std::erase_if(m_sideEffects, [this](const SideEffect& effect) {
        return !IsModified() || !effect.other || !(effect.other->GetState() & effect.part);
    });
    for (SideEffect& effect : m_sideEffects) {
        if (hint && (hint->Flags & effect.part) && hint->Concerns(effect.other))
            effect.isOnlyChange = false;
    }
    KSDocument::OnUpdate(sender, code, hint);
}

void KMDocument::DiscardChanges()
{
    const KSBatch batch;
    for (const SideEffect& effect : std::exchange(m_sideEffects, {})) {
        if (!effect.other || !(effect.other->GetState() & effect.part))
            continue;
        effect.undo(*effect.other);
        if (effect.isOnlyChange)
            effect.other->ClearState(effect.part);
        KSAnnounce(*effect.other, effect.part);
    }
    KSDocument::DiscardChanges();
}
