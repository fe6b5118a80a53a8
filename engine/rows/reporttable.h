// The report definitions.
#pragma once

#include "engine/rows/table.h"

extern const KETable& KEReport;
