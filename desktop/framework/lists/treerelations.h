// Which records a tree shows beneath a record.
#pragma once

#include <cstdint>
#include <functional>

class KSRecord;

/// Which relations a tree shows.
namespace KSTreeRelation {
/// A project's child projects, a source's child sources, an incident's related incidents.
inline constexpr std::uint32_t Children = 0x01;
inline constexpr std::uint32_t Incidents = 0x08;
inline constexpr std::uint32_t Documents = 0x10;
inline constexpr std::uint32_t Sources = 0x20;
inline constexpr std::uint32_t Contacts = 0x40;
inline constexpr std::uint32_t Accounts = 0x80;
inline constexpr std::uint32_t All = Children | Incidents | Documents | Sources | Contacts | Accounts;
} // namespace KSTreeRelation

/// A linked child is shown without children of its own.
using KSChildVisitor = std::function<bool(KSRecord& child, bool linked)>;

/// Offers the record's children to `visit` until that gives true, and tells whether it did.
bool KSVisitTreeChildren(const KSRecord& record, std::uint32_t relations, const KSChildVisitor& visit);

/// False for a record that belongs beneath another of its list.
bool KSIsTreeRoot(const KSRecord& record);
