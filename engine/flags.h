// The flag word of the entity operations: which parts of a record an operation writes or reads.
#pragma once

#include <cstdint>

using KEFlags = std::uint32_t;

/// The bits that mean the same for every entity.
namespace KEFlag {
inline constexpr KEFlags Row = 0x10000;         ///< The entity's own row.
inline constexpr KEFlags Interactive = 0x80000; ///< Set by the desktop programs; the engine ignores it.
inline constexpr KEFlags Whole = 0x100000;      ///< Acts as Row; a project's modify takes it for every part.
inline constexpr KEFlags OwnRow = Row | Whole;  ///< Either bit selects the own row.
inline constexpr KEFlags Sets = 0xFFFF;         ///< Every related set; the entities name theirs below.

inline constexpr KEFlags Restore = 0x10000000;     ///< An insert keeps the record's id, dates and history.
inline constexpr KEFlags Refresh = 0x40000000;     ///< A fetch overwrites records that the caller holds.
inline constexpr KEFlags AddToLookup = 0x80000000; ///< The lookup list adopts the records a fetch creates.
inline constexpr KEFlags All = 0xFFFFFFFF;
} // namespace KEFlag

namespace KEIncidentSet {
inline constexpr KEFlags History = 0x1;
inline constexpr KEFlags Documents = 0x2;
inline constexpr KEFlags Sources = 0x4;
inline constexpr KEFlags Incidents = 0x8;
inline constexpr KEFlags Contacts = 0x10;
inline constexpr KEFlags Users = 0x20; ///< Read only.
} // namespace KEIncidentSet

namespace KEProjectSet {
inline constexpr KEFlags Incidents = 0x1;
inline constexpr KEFlags Versions = 0x2;
inline constexpr KEFlags Projects = 0x1C; ///< Any of the three bits selects the related projects.
inline constexpr KEFlags Users = 0x20;    ///< Read only.
inline constexpr KEFlags Account = 0x40;
} // namespace KEProjectSet

namespace KEAccountSet {
inline constexpr KEFlags Contacts = 0x1;
inline constexpr KEFlags Projects = 0x2;
} // namespace KEAccountSet

namespace KEContactSet {
inline constexpr KEFlags Accounts = 0x2;
inline constexpr KEFlags Incidents = 0x4;
} // namespace KEContactSet

namespace KEUserSet {
inline constexpr KEFlags Security = 0x1;
/// For KEFetchUserSecurity: also the entries whose group no longer exists, which have no effect.
inline constexpr KEFlags WithoutGroup = 0x2;
} // namespace KEUserSet

namespace KEConfigurationSet {
inline constexpr KEFlags ContactTypes = 0x2;
inline constexpr KEFlags IncidentTypes = 0x4; ///< Categories, priorities, severities, statuses, relations.
inline constexpr KEFlags RelationTypes = 0x8;
} // namespace KEConfigurationSet
