// What the operations on other entities need of those on incidents.
#pragma once

#include "engine/database.h"
#include "engine/flags.h"

/// Deletes those sets of the selected incidents that the flags name, the links that lead to them included.
void DeleteIncidentSets(KEDatabase& database, const KESelection& incidents, KEFlags sets);
