// How a change to records reaches every document and window.
#pragma once

#include "desktop/framework/app/entity.h"
#include "records/base/recordbase.h"

#include <cstdint>
#include <vector>

class KSRecordList;
class QObject;

/// What has happened: the code of a broadcast, and the action of its hint.
enum class KSUpdate {
    General,  ///< Show everything afresh.
    Refresh,  ///< The configuration, the users or the settings have changed.
    Inserted, ///< Also: related records were attached or detached.
    Created,  ///< Made, pasted or imported, and not stored yet.
    Deleted,
    Modified,
    Fetched,
    QueriesChanged, ///< The list of saved queries.
    QueryStarted,
};

/// Names one record or a list of records, what happened to them, and to which of their parts.
///
/// A batch delivers one hint for each action and type, always with a list. A deleted record has left the
/// cache but lives until its hint is out; only a deleted notification may be gone before.
class KSUpdateHint {
public:
    static constexpr std::uint32_t AllParts = 0xFF;

    KSUpdateHint(KSRecord& record, KSUpdate action, std::uint32_t flags);

    /// The list must outlive the hint.
    KSUpdateHint(const KSRecordList& list, KSUpdate action, KSEntity type, std::uint32_t flags);

    /// Null in a hint about a list, and once the record has died.
    KSRecord* Record() const { return m_record.Get(); }

    /// Null in a hint about one record. It need not be of the type's list class, and is not to be kept.
    const KSRecordList* List() const { return m_list; }

    /// The record or the list's records.
    std::vector<KSRecord*> Records() const;

    /// True for the records named, and for every record when the action or the type says so.
    bool Concerns(const KSRecord* record) const;

    KSUpdate Action;
    KSEntity Type;
    std::uint32_t Flags; ///< The records' part bits.

private:
    KSRef<KSRecord> m_record;
    const KSRecordList* m_list = nullptr;
};

/// Every document hears the broadcasts; a window does after KSApp::RegisterUpdateWindow.
class KSUpdateListener {
public:
    /// The sender is the view that made the change, or null. Without a hint everything may have changed.
    virtual void OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint) = 0;

protected:
    ~KSUpdateListener() = default;
};
