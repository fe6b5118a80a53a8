// What becomes of a record that has been read from a file.
#pragma once

#include "platform/core/message.h"

class KSRecord;

/// The other cached record that has the key of `read`, or null.
KSRecord* KSFindSameKey(const KSRecord& read);

/// Asks whether the cached record is to take the values that were read, and at Yes gives them to it.
core::Answer KSOfferToReplace(KSRecord& cached, const KSRecord& read);

/// Sets `existing` to the other cached record that has the key of `read`, or to null. Where the two are not
/// in the same state, the user is asked whether the cached one is to take the values that were read. False
/// for Cancel: the record that was read is to be dropped.
bool KSResolveImported(const KSRecord& read, KSRecord*& existing);

/// For a new record of the cache into which an archive has been loaded: links it to the records that it
/// names, and has its words say that the archive held none of its related sets.
void KSSettleLoaded(KSRecord& record);
