// The users, the groups with their rights, and which group a user is in for a project.
#pragma once

#include "engine/rows/table.h"

extern const KETable& KEUser;
extern const KETable& KEGroupSecurity;

/// The users of an incident or a project, with their "When". Read only.
extern const KETable& KEIncidentUser;
extern const KETable& KEProjectUser;
