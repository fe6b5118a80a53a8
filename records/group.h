// A named set of rights, which users are given project by project.
#pragma once

#include "records/lists.h"

/// The entities that a group guards, in the order of its permission bits.
enum class KSGuarded { Account, Contact, Incident, Project };

/// Where `rights` on one entity lie in a group's permissions: four bits for each entity.
constexpr std::int32_t PermissionBits(KSGuarded entity, KSRights rights)
{
    return static_cast<std::int32_t>((rights & 0xFU) << 4 * static_cast<int>(entity));
}

constexpr KSRights RightsIn(std::int32_t permissions, KSGuarded entity)
{
    return static_cast<KSRights>(permissions & PermissionBits(entity, Right::All)) >>
           4 * static_cast<int>(entity);
}

class KSGroup : public KSNamedRecord {
public:
    static constexpr std::size_t IdLimit = 32;

    struct Field {
        static constexpr KSFieldMask GroupID = 0x1;
    };

    KSKeyText GroupID{this};
    std::int32_t Permissions = NullInt; ///< What the members may do; see PermissionBits.

    const KSKeyText& KeyName() const override { return GroupID; }
    const KSLayout& Layout() const override;
};
