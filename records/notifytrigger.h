// The note that the engine leaves of every change, and, with a destination, the notification that the
// server makes of it for one user.
#pragma once

#include "records/lists.h"

namespace NotifyAction {
inline constexpr std::int16_t Insert = 1;
inline constexpr std::int16_t Modify = 2;
inline constexpr std::int16_t Delete = 3;
} // namespace NotifyAction

namespace NotifyType {
inline constexpr std::int16_t Account = 1;
inline constexpr std::int16_t Contact = 2;
inline constexpr std::int16_t Incident = 3;
inline constexpr std::int16_t Project = 4;
inline constexpr std::int16_t Group = 5;
inline constexpr std::int16_t User = 6;
inline constexpr std::int16_t Message = 7;       ///< The key value is its text.
inline constexpr std::int16_t Configuration = 8; ///< Or one of its parameters.
inline constexpr std::int16_t Report = 9;
} // namespace NotifyType

class KSNotifyTrigger : public KSRecord {
public:
    struct Field {
        static constexpr KSFieldMask SourceID = 0x1;
        static constexpr KSFieldMask DestinationID = 0x2;
        static constexpr KSFieldMask Description = 0x4;
        static constexpr KSFieldMask KeyValue = 0x8;
        static constexpr KSFieldMask Action = 0x10;
        static constexpr KSFieldMask Type = 0x20;
        static constexpr KSFieldMask NotifyDate = 0x40;
    };

    KSNotifyTrigger() = default;
    KSNotifyTrigger(std::string sourceId, std::int16_t action, std::int16_t type, std::string keyValue = {},
                    std::string description = {});

    std::string SourceID;      ///< Who made the change.
    std::string DestinationID; ///< Who is told; empty in a trigger.
    KSKeyText KeyValue{this};  ///< The key of the changed record.
    std::string Description;
    KSTime NotifyDate = NullTime;
    std::int16_t Action = 0;
    std::int16_t Type = 0;
    std::int32_t Options = 0;

    /// Whether both tell the same user of the same kind of change by the same user to the same record.
    bool IsSameNotification(const KSNotifyTrigger& other) const;

    /// The same notification with the same stamp.
    bool IsSameKey(const KSRecord& other) const override;

    const KSLayout& Layout() const override;
    KSFieldMask GetNullFields() const override;
    std::optional<std::size_t> KeyHash() const override;

    /// Its chunk is empty.
    int Exchange(KSChunkStream&) override { return KSResult::Ok; }
};

using KSNotify = KSNotifyTrigger;
