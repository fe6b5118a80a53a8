#include "records/notifytrigger.h"

#include "platform/core/text.h"
#include "records/base/layout.h"

KSNotifyTrigger::KSNotifyTrigger(std::string sourceId, std::int16_t action, std::int16_t type,
                                 std::string keyValue, std::string description)
    : SourceID(std::move(sourceId)), Description(std::move(description)), Action(action), Type(type)
{
    KeyValue = keyValue;
}

const KSLayout& KSNotifyTrigger::Layout() const
{
    using N = KSNotifyTrigger;
    static const std::vector<KSFieldInfo> fields{
        {&N::Type},
        {&N::Action},
        {&N::Options},
        {&N::Stamp},
        {&N::SourceID, Field::SourceID, NoLimit, FieldUse::Null},
        {&N::DestinationID, Field::DestinationID, NoLimit, FieldUse::Null},
        {&N::KeyValue, Field::KeyValue, NoLimit, FieldUse::Null},
        {&N::Description, Field::Description, NoLimit, FieldUse::Null},
        {&N::NotifyDate, Field::NotifyDate, NoLimit, FieldUse::Null},
    };
    static const KSLayout layout{.fields = fields, .line = InOrder(fields)};
    return layout;
}

KSFieldMask KSNotifyTrigger::GetNullFields() const
{
    return KSRecord::GetNullFields() | (Action == 0 ? Field::Action : 0) | (Type == 0 ? Field::Type : 0);
}

bool KSNotifyTrigger::IsSameNotification(const KSNotifyTrigger& other) const
{
    return Type == other.Type && Action == other.Action && core::EqualNoCase(KeyValue, other.KeyValue) &&
           core::EqualNoCase(SourceID, other.SourceID) &&
           core::EqualNoCase(DestinationID, other.DestinationID);
}

bool KSNotifyTrigger::IsSameKey(const KSRecord& other) const
{
    return Stamp == other.Stamp && IsSameNotification(static_cast<const KSNotifyTrigger&>(other));
}

std::optional<std::size_t> KSNotifyTrigger::KeyHash() const
{
    return core::HashNoCase(KeyValue);
}
