// The one row of Defaults, and the lookup lists, which have a table for each kind.
#pragma once

#include "engine/rows/table.h"

extern const KETable& KEDefaults;

/// Null for a number that is no ParameterKind.
const KETable* KEParameter(int kind);
