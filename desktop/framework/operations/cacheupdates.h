// How records enter and leave the cache. The engine never fetches straight into it: a fetch that fails half
// way then changes nothing, and no fetch overwrites what the user has not saved yet.
#pragma once

#include "desktop/framework/app/entity.h"

#include <cstdint>

class KSRecordList;

/// Moves the fetched records that are new into the cache, renews the cached ones that have no unsaved
/// changes, and adds to `cached` the cache's record for each. Those that are new or differ are added to
/// `news` as well.
void KSTakeIntoCache(KSEntity entity, const KSRecordList& fetched, KSRecordList& cached,
                     KSRecordList* news = nullptr);

/// The same for the rows that `where` selects, or for all. Returns the engine's result.
int KSFetchRows(KSEntity entity, const char* where, KSRecordList& cached);

/// Fetches all rows, and forgets the cached records whose rows are gone. Returns the engine's result.
int KSMirrorTable(KSEntity entity);

/// To be called when the record's row has been read again. If someone else has changed it, the related sets
/// may have changed too, and storing the old ones would undo that; so they are marked to be read again.
void KSNoteRowRead(KSRecord& record, std::int32_t stampBefore);

/// Gives up the unsaved changes of a stored record and reads it again. Without a connection it is only marked
/// to be read; either way the changes are never written.
void KSRevert(KSRecord& record);

/// Unlinks a cached record, closes its document, tells the windows that it is deleted, and destroys it.
void KSForget(KSRecord& record);
