// The offer to fill an empty list of the cache before it is shown.
#pragma once

#include "desktop/framework/app/entity.h"

/// For accounts, contacts, incidents, projects and notifications. Asks nothing when the cache has some
/// already. False for Cancel, and when the fetch fails.
bool KMAskFetchAll(KSEntity entity, bool offerCancel);
