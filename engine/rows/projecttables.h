// The projects, their versions, and the links between them. A project's rows go by its KeyPath.
#pragma once

#include "engine/rows/settable.h"

extern const KETable& KEProject;

/// For reading the members of KEProjectVersion.
extern const KETable& KEVersion;

extern const KESetTable KEProjectVersion;
extern const KESetTable KEProjectProject;
