// Renaming and moving a project. Both change records in memory only and mark the project and its descendants;
// storing the project then takes its descendants, versions and incidents along.
#pragma once

#include "engine/flags.h"

#include <cstddef>
#include <string_view>

class KSProject;

/// How many characters the project's name may have where it is, for its path and the paths of the cached
/// projects below it to fit the Project column.
std::size_t KSRoomForName(const KSProject& project);

/// False, after a message, for a name that is empty or has an illegal character, and for a path that another
/// project has or that is too long for the project or one below it.
bool KSRenameProject(KSProject& project, std::string_view name);

/// Null is the root. False, after a message, when the parent lies below the project, or the path is taken
/// or too long.
/// Broadcasts the hints for the project and for both parents.
bool KSMoveProject(KSProject& project, KSProject* parent);

/// The engine's modify, after which the cached records below a renamed project are in step again.
int KSWriteProject(KSProject& project, KEFlags flags);
