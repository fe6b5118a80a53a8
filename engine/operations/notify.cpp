// Notifications, and the triggers that the notification server makes them of.
#include "engine/operations/frames.h"
#include "engine/rows/notifytables.h"
#include "records/notifytrigger.h"
#include "records/user.h"

namespace {

enum class Dated { Now, ByCaller };

int InsertWithNewStamp(const KETable& table, KSNotifyTrigger* record, Dated dated, KEFlags flags)
{
    if (record && !Engine().autoNotify)
        return KEResult::Ok;
    return Write(table, record, Action::Insert, {}, flags, [&](KEDatabase& database) {
        if (!(flags & KEFlag::OwnRow))
            return;
        if (dated == Dated::Now)
            record->NotifyDate = database.Now();
        record->Stamp = database.Counters().Next(KECounter::Stamp);
        InsertRow(database, table, *record);
    });
}

} // namespace

int KEInsertNotifyTrigger(KSNotifyTrigger* trigger, KEFlags flags)
{
    return InsertWithNewStamp(KENotifyTrigger, trigger, Dated::Now, flags);
}

int KEDeleteNotifyTrigger(KSNotifyTrigger* trigger, const char* selection, KEFlags flags)
{
    return DeleteEntity(KENotifyTrigger, trigger, selection, flags);
}

int KEFetchNotificationTriggers(KSNotifyList* list, KSNotifyList* lookup, const char* selection,
                                KEFlags flags)
{
    return FetchEntities(KENotifyTrigger, list, lookup, KESelection(selection).Or({"ORDER BY ts", {}}),
                         flags);
}

int KEInsertNotify(KSNotifyTrigger* notification, KEFlags flags)
{
    return InsertWithNewStamp(KENotify, notification, Dated::ByCaller, flags);
}

int KEModifyNotify(KSNotifyTrigger* notification, const char* selection, KEFlags flags)
{
    return ModifyEntity(KENotify, notification, selection, flags);
}

int KEDeleteNotify(KSNotifyTrigger* notification, const char* selection, KEFlags flags)
{
    return DeleteEntity(KENotify, notification, selection, flags);
}

int KEFetchNotify(KSNotifyTrigger* notification, KSNotifyList* lookup, const char* selection, KEFlags flags)
{
    return FetchEntity(KENotify, notification, lookup, selection, flags);
}

int KEFetchNotifications(KSNotifyList* list, KSNotifyList* lookup, const char* selection, KEFlags flags)
{
    return Read({list}, [&](KEDatabase& database) {
        const KESelection mine = Where("DestinationID = ? ORDER BY ts", Engine().CurrentUser().UserID);
        if (flags & KEFlag::OwnRow)
            FetchRows(database, KENotify, *list, lookup, KESelection(selection).Or(mine), flags);
    });
}
