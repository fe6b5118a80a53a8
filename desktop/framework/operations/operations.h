// The one road by which the desktop programs change and read the data source; a part of KSApp.
#pragma once

#include "desktop/framework/app/entity.h"
#include "engine/flags.h"

#include <cstdint>
#include <string>

class KSRecordList;

/// Masks for the fetches. Narrower ones are made of KEFlag::Row and the entity's set bits.
namespace KSFetch {
inline constexpr KEFlags Rows = KEFlag::Row | KEFlag::Refresh | KEFlag::AddToLookup;
inline constexpr KEFlags Everything = Rows | KEFlag::Sets;
} // namespace KSFetch

/// Each operation takes accounts, contacts, incidents, projects, groups, users and report definitions alike.
/// It offers a logon when there is none, asks what the settings want asked, keeps the cache in step,
/// broadcasts a hint and shows what went wrong. The result is false for a failure or Cancel, and true also
/// when there was nothing to do or the user said No.
class KSOperations {
public:
    /// Both insert a new record and write the changed parts of a stored one.
    bool Insert(KSRecord& record) { return Modify(record); }
    bool Modify(KSRecord& record);

    /// Stores every new or changed record of the list, as one batch; not those that are untouched.
    bool ModifyAll(KSEntity entity, const KSRecordList& list);

    /// The record is destroyed once the windows have been told, which may be before this returns. A project
    /// takes its projects and incidents along, a user needs a replacement. Takes notifications too.
    bool Delete(KSRecord& record);

    /// Reads those parts of the mask that are not in step with the data source; false for a new record.
    /// The records of a related set join the cache or renew it; unsaved changes to them are never
    /// overwritten.
    bool Fetch(KSRecord& record, KEFlags mask);

    /// Reads every part again.
    bool Refresh(KSRecord& record);

    /// To be called before a related set is changed, since storing the record replaces the stored set: reads
    /// those of the part bits that are neither in step nor changed already. Asks nothing.
    bool FetchParts(KSRecord& record, std::uint32_t parts);

    /// Fetches the rows that `where` selects, or all, into the cache, and adds them to `list`, which may be
    /// the cached list itself. Then reads the sets of the mask for every record of the list.
    bool FetchAll(KSEntity entity, KSRecordList& list, const std::string& where, KEFlags mask);
};
