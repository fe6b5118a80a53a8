// What dropping one record on another does. It changes records in memory only; the user stores them.
#pragma once

#include "desktop/framework/nodes/transfer.h"

#include <qnamespace.h>

/// Qt::IgnoreAction when records of the second kind cannot be dropped on those of the first.
Qt::DropAction KSDropEffect(KSClipboardFormat target, KSClipboardFormat dropped);

/// Links the two, marks the changed parts and broadcasts them. A related set is fetched before it is changed.
/// False when that fails or the drop is refused; true also when there is nothing to do.
bool KSDropRecord(KSRecord& target, KSRecord& dropped);
