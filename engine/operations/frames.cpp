#include "engine/operations/frames.h"

#include "engine/rows/notifytables.h"
#include "records/notifytrigger.h"
#include "records/user.h"

#include <algorithm>

namespace {

struct ActionTraits {
    KSRights right;
    std::int16_t notifyAction;
};

ActionTraits TraitsOf(Action action)
{
    constexpr ActionTraits traits[] = {{Right::Insert, NotifyAction::Insert},
                                       {Right::Modify, NotifyAction::Modify},
                                       {Right::Delete, NotifyAction::Delete}};
    return traits[static_cast<int>(action)];
}

void TestStamp(KEDatabase& database, const KETable& table, const KSRecord& record)
{
    std::optional<std::int32_t> stored;
    database.Query("SELECT ts FROM " + table.Name(), table.ByKey(record),
                   [&](const odbc::Row& row) { stored = row[0].Integer().value_or(NullInt); });
    if (!stored)
        throw KEFailure{KEResult::NoRow};
    if (record.Stamp < *stored)
        throw KEFailure{KEResult::Changed};
}

void LeaveTrigger(KEDatabase& database, const KETable& table, const KSRecord& record, Action action)
{
    if (!Engine().autoNotify)
        return;
    if (auto change = table.ChangeOf(record)) {
        KSNotifyTrigger trigger(Engine().CurrentUser().UserID, TraitsOf(action).notifyAction, change->type,
                                std::move(change->keyValue), std::move(change->description));
        trigger.NotifyDate = database.Now();
        trigger.Stamp = database.Counters().Next(KECounter::Stamp);
        KENotifyTrigger.Insert(database, trigger);
    }
}

long RequireMatch(long rows, const KESelection& selection)
{
    if (rows == 0 && !selection.fromCaller)
        throw KEFailure{KEResult::NoRow};
    return rows;
}

bool HasRightOnRows(KEDatabase& database, const KETable& table, const KESelection& selection, KSRights right)
{
    if (Engine().CurrentUser().Administrator)
        return true;
    bool permitted = true;
    const auto stored = table.NewRecord();
    table.Select(database, selection, [&](const odbc::Row& row) {
        table.Identify(*stored, row);
        permitted = permitted && IsPermitted(table, *stored, right);
    });
    return permitted;
}

/// Returns whether there was a row.
bool SelectUntilStopped(KEDatabase& database, const KETable& table, const KESelection& selection,
                        const odbc::RowHandler& onRow, bool learningParts = false)
{
    struct Stop {};
    bool found = false;
    try {
        table.Select(
            database, selection,
            [&](const odbc::Row& row) {
                if (Engine().StepProgress())
                    throw Stop();
                found = true;
                onRow(row);
            },
            {}, learningParts);
        Engine().StepProgress();
    } catch (Stop) {
    }
    return found;
}

} // namespace

bool IsPermitted(const KETable& table, KSRecord& record, KSRights right)
{
    const KSUser& user = Engine().CurrentUser();
    if (table.Guard() == KEGuard::Nobody)
        return true;
    if (table.Guard() == KEGuard::Administrator)
        record.Rights = user.Administrator ? Right::All : Right::Fetch;
    else
        user.StampRights(record);
    return record.Rights & right;
}

int Write(const KETable& table, KSRecord* record, Action action, const KESelection& selection, KEFlags flags,
          const KEEngine::Steps& steps)
{
    if (!record)
        return KEResult::NullArgument;
    const KSRights right = TraitsOf(action).right;
    const auto permitted = [&] { return IsPermitted(table, *record, right); };

    return Engine().Write(permitted, [&](KEDatabase& database) {
        if (action != Action::Insert && table.Guard() == KEGuard::Rows)
            RequireRight(database, table, selection.Or(table.ByKey(*record)), right);
        RememberWords(database, *record);
        if (table.IsVersioned() && (flags & KEFlag::OwnRow)) {
            if (record->IsStored())
                TestStamp(database, table, *record);
            record->Stamp = database.Counters().Next(KECounter::Stamp);
        }
        // A change that reached no row must not be announced: it would tell of a record that never existed.
        const long changedBefore = database.ChangedRows();
        steps(database);
        if (database.ChangedRows() != changedBefore)
            LeaveTrigger(database, table, *record, action);
    });
}

int Read(std::initializer_list<const void*> required, const KEEngine::Steps& steps)
{
    return std::ranges::count(required, nullptr) ? KEResult::NullArgument : Engine().Read(steps);
}

void InsertRow(KEDatabase& database, const KETable& table, KSRecord& record)
{
    table.Insert(database, record);
    MarkStored(record, RecordBit::OwnRow);
    // The row holds what the record holds.
    record.SetPartsRead({});
}

bool ModifyRow(KEDatabase& database, const KETable& table, KSRecord& record, const KESelection& selection)
{
    const long rows =
        RequireMatch(table.Update(database, record, selection.Or(table.ByKey(record))), selection);
    record.ClearState(RecordBit::RowAndKey);
    record.ClearFlags(RecordBit::OwnRow);
    return rows != 0;
}

void DeleteRow(KEDatabase& database, const KETable& table, KSRecord& record, const KESelection& selection)
{
    RequireMatch(table.Delete(database, selection.Or(table.ByKey(record))), selection);
    record.SetFlags(RecordBit::OwnRow);
}

KSRecord* FetchRow(KEDatabase& database, const KETable& table, KSRecord& record, KSRecordList* lookup,
                   const KESelection& selection, KEFlags flags)
{
    // A record read on its own is one that somebody may edit.
    KERowReader reader(database, table, true);
    KSRecord* taken = nullptr;
    const auto take = [&](const odbc::Row& row) {
        if (KSRecord* visible = reader.Take(row, {.record = &record, .lookup = lookup, .flags = flags}))
            taken = visible;
    };
    if (!SelectUntilStopped(database, table, selection.Or(table.ByKey(record)), take, true))
        throw KEFailure{KEResult::NotFound};
    return taken;
}

bool FetchRowBeforeSets(KEDatabase& database, const KETable& table, KSRecord& record, KSRecordList* lookup,
                        const KESelection& selection, KEFlags flags)
{
    if (flags & KEFlag::OwnRow)
        return FetchRow(database, table, record, lookup, selection, flags) != nullptr;
    return HasRightOnRows(database, table, table.ByKey(record), Right::Fetch);
}

void FetchRows(KEDatabase& database, const KETable& table, KSRecordList& list, KSRecordList* lookup,
               const KESelection& selection, KEFlags flags)
{
    KERowReader reader(database, table);
    const KETargets targets{.list = &list, .lookup = lookup, .flags = flags};
    SelectUntilStopped(database, table, selection, [&](const odbc::Row& row) { reader.Take(row, targets); });
}

void FetchSet(KEDatabase& database, const KETable& table, KSRecordList& list, KSRecordList* lookup,
              const KESelection& selection, KEFlags flags)
{
    KERowReader reader(database, table);
    const KETargets targets{.list = &list, .lookup = lookup, .flags = flags};
    table.Select(database, selection, [&](const odbc::Row& row) { reader.Take(row, targets); });
}

void RequireRight(KEDatabase& database, const KETable& table, const KESelection& selection, KSRights right)
{
    if (Engine().ChecksRights() && !HasRightOnRows(database, table, selection, right))
        throw KEFailure{KEResult::NoRight};
}

void RememberWords(KEDatabase& database, KSRecord& record)
{
    database.OnRollback([held = KSRef<KSRecord>(&record), stamp = record.Stamp, flags = record.GetFlags(),
                         state = record.GetState()] {
        if (held) {
            held->Stamp = stamp;
            held->RestoreWords(flags, state);
        }
    });
}

int InsertEntity(const KETable& table, KSRecord* record, KEFlags flags)
{
    return Write(table, record, Action::Insert, {}, flags, [&](KEDatabase& database) {
        if (flags & KEFlag::OwnRow)
            InsertRow(database, table, *record);
    });
}

int ModifyEntity(const KETable& table, KSRecord* record, const KESelection& selection, KEFlags flags)
{
    return Write(table, record, Action::Modify, selection, flags, [&](KEDatabase& database) {
        if (flags & KEFlag::OwnRow)
            ModifyRow(database, table, *record, selection);
    });
}

int DeleteEntity(const KETable& table, KSRecord* record, const KESelection& selection, KEFlags flags)
{
    return Write(table, record, Action::Delete, selection, flags, [&](KEDatabase& database) {
        if (flags & KEFlag::OwnRow)
            DeleteRow(database, table, *record, selection);
    });
}

int FetchEntity(const KETable& table, KSRecord* record, KSRecordList* lookup, const KESelection& selection,
                KEFlags flags)
{
    return Read({record}, [&](KEDatabase& database) {
        if (flags & KEFlag::OwnRow)
            FetchRow(database, table, *record, lookup, selection, flags);
    });
}

int FetchEntities(const KETable& table, KSRecordList* list, KSRecordList* lookup,
                  const KESelection& selection, KEFlags flags)
{
    return Read({list}, [&](KEDatabase& database) {
        if (flags & KEFlag::OwnRow)
            FetchRows(database, table, *list, lookup, selection, flags);
    });
}
