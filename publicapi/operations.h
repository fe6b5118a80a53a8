// The two patterns behind every entity export: an operation on one record, and a list read by index.
//
// `Entity` is a kind of entities.h. `table` is the parameter table's number, which only parameters take.
// Nothing here holds the engine's lock, under which the engine would not test the user's rights.
#pragma once

#include "engine/flags.h"
#include "platform/core/guarded.h"
#include "publicapi/conversions.h"
#include "records/base/layout.h"
#include "records/base/recordlist.h"

#include <memory>

namespace korlink {

inline constexpr KEFlags FetchRow = KEFlag::Row | KEFlag::Refresh;

/// The list that the last list fetch filled; its class says of which kind. Null when there is none.
inline std::unique_ptr<KSRecordList> currentResults;

/// Structure in, required fields unless there is a selection, `operation`, structure out.
template <class Entity>
int OnRecord(auto* info, const char* selection, const auto& operation)
{
    if (!info)
        return KI_NULL_ARGUMENT;
    return core::Guarded(KI_DATABASE_ERROR, [&] {
        typename Entity::Record record;
        ToRecord(*info, record);
        int result = selection ? KI_OK : Entity::Check(record);
        if (result == KI_OK)
            result = operation(record);
        if (result == KI_OK)
            ToStructure(record, *info);
        return result;
    });
}

template <class Entity>
int Insert(auto* info, auto... table)
{
    return OnRecord<Entity>(info, nullptr, [&](auto& record) {
        const int result = Entity::PrepareNew(record);
        return result != KI_OK ? result
                               : Entity::Insert(&record, table..., KEFlag::Row | Entity::InsertedSets);
    });
}

template <class Entity>
int Delete(auto* info, const char* selection, auto... table)
{
    return OnRecord<Entity>(info, selection, [&](auto& record) {
        return Entity::Delete(&record, table..., selection, KEFlag::Row);
    });
}

/// For a row with columns that the structure has no field for: they are read and written back.
template <class Entity>
int ModifyKeepingUncarried(typename Entity::Record& record, const char* selection)
{
    constexpr int Attempts = 10;
    int result = KI_DATA_CHANGED;
    for (int attempt = 0; attempt < Attempts && result == KI_DATA_CHANGED; ++attempt) {
        const auto stored = CopyOf(record);
        result = Entity::Fetch(stored.get(), nullptr, selection, FetchRow);
        if (result != KI_OK)
            return result == KI_NOT_FOUND ? KI_NO_ROW : result;
        if (!stored->IsStored())
            return KI_PERMISSION_DENIED;

        Entity::KeepUncarried(*stored, record);
        // The texts that the structure carries as they were read stay whole where they hold more.
        record.SetPartsRead(stored->PartsRead());
        if (stored->IsSameKey(record)) {
            // With the stamp, the engine refuses to write the kept values over somebody's newer ones.
            record.Stamp = stored->Stamp;
            record.ClearFlags(RecordBit::NotStored);
        }
        result = Entity::Modify(&record, selection, KEFlag::Row);
    }
    return result;
}

template <class Entity>
int Modify(auto* info, const char* selection, auto... table)
{
    return OnRecord<Entity>(info, selection, [&](auto& record) {
        if constexpr (requires { Entity::KeepUncarried(record, record); })
            return ModifyKeepingUncarried<Entity>(record, selection);
        else
            return Entity::Modify(&record, table..., selection, KEFlag::Row);
    });
}

template <class Entity>
int Fetch(auto* info, const char* selection, auto... table)
{
    return OnRecord<Entity>(info, selection, [&](auto& record) {
        // The engine passes over a row that the user may not see, and calls that a success.
        const int result =
            Entity::Fetch(&record, nullptr, table..., selection, FetchRow | Entity::FetchedSets);
        return result == KI_OK && !record.IsStored() ? KI_NOT_FOUND : result;
    });
}

/// Replaces the current results with what `fetch` puts into a new list.
template <class List>
int FillResults(int* count, const auto& fetch)
{
    if (!count)
        return KI_NULL_ARGUMENT;
    currentResults.reset();
    *count = 0;
    return core::Guarded(KI_DATABASE_ERROR, [&] {
        auto list = std::make_unique<List>();
        const int result = fetch(*list);
        if (result == KI_OK) {
            *count = static_cast<int>(list->GetCount());
            currentResults = std::move(list);
        }
        return result;
    });
}

template <class Entity>
int FetchList(int* count, const char* selection, auto... table)
{
    return FillResults<typename Entity::List>(count, [&](auto& list) {
        return Entity::FetchList(&list, nullptr, table..., selection, FetchRow | Entity::FetchedSets);
    });
}

template <class List>
int Get(auto* info, int index)
{
    if (!info)
        return KI_NULL_ARGUMENT;
    if (!currentResults)
        return KI_BAD_INDEX;
    const auto* list = dynamic_cast<const List*>(currentResults.get());
    if (!list)
        return KI_WRONG_RESULTS;

    const auto* record = index < 0 ? nullptr : list->GetAt(static_cast<std::size_t>(index));
    if (!record)
        return KI_BAD_INDEX;
    return core::Guarded(KI_WRONG_RESULTS, [&] {
        ToStructure(*record, *info);
        return KI_OK;
    });
}

} // namespace korlink
