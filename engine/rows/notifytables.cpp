#include "engine/rows/notifytables.h"

#include "records/notifytrigger.h"
#include "records/user.h"
#include "records/util/stamptext.h"

namespace {

constexpr int TextLimit = 255;

std::vector<KEColumn> TriggerColumns()
{
    return {
        KEColumn::Text("SourceID", &KSNotifyTrigger::SourceID, KSUser::IdLimit).Identifying(),
        KEColumn::Integer("Type", &KSNotifyTrigger::Type).Identifying(),
        KEColumn::Integer("Action", &KSNotifyTrigger::Action).Identifying(),
        KEColumn::Integer("Options", &KSNotifyTrigger::Options),
        KEColumn::Text("KeyValue", &KSNotifyTrigger::KeyValue, TextLimit).Identifying(),
        KEColumn::Text("Description", &KSNotifyTrigger::Description, TextLimit),
        KEColumn::Date("NotifyDate", &KSNotifyTrigger::NotifyDate),
        KEColumn::Stamp().Identifying(),
    };
}

std::vector<KEColumn> NotificationColumns()
{
    auto columns = TriggerColumns();
    columns.push_back(
        KEColumn::Text("DestinationID", &KSNotify::DestinationID, KSUser::IdLimit).Identifying());
    return columns;
}

KESelection ByStamp(const KSNotifyTrigger& trigger)
{
    return Where("ts = ?", StampText(trigger.Stamp));
}

const KETableOf<KSNotifyTrigger>
    Triggers({.name = "Notify_Trigger", .columns = TriggerColumns(), .byKey = ByStamp});
const KETableOf<KSNotify>
    Notifications({.name = "Notify", .columns = NotificationColumns(), .byKey = ByStamp});

} // namespace

const KETable& KENotifyTrigger = Triggers;
const KETable& KENotify = Notifications;
