// The users, the groups with their rights, and which group a user is in for a project.
#pragma once

#include "engine/rows/table.h"

/// What a fetch gives for another user's password, unless the administrator is asking. A modify takes it for
/// the stored password; a user who is inserted with it is locked.
inline constexpr std::string_view WithheldPassword = "\x02";

extern const KETable& KEUser;
extern const KETable& KEGroupSecurity;

/// The password of the selected user, whoever is asking. It must not leave the engine.
std::string StoredPassword(KEDatabase& database, const KESelection& selection);

/// The users of an incident or a project, with their "When". Read only.
extern const KETable& KEIncidentUser;
extern const KETable& KEProjectUser;
