// Security entries whose group or project is gone.
#pragma once

#include "records/lists.h"

/// Tells of each such entry, removes it, and stores its user. False when a user could not be stored.
bool KARemoveOrphanedEntries(const KSUserList& users);

/// For a group or project that leaves the cache: no later store of a user may bring its entries back.
void KAForgetEntriesOf(const KSRecord& deleted, const KSUserList& users);
