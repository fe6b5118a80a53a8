// Renaming and moving a project. Both change records in memory only; storing the project then takes its
// descendants, versions and incidents along.
#pragma once

#include <string_view>

class KSProject;

/// False, after a message, when what lies below the project cannot be fetched.
bool KSRenameProject(KSProject& project, std::string_view name);

/// Null is the root. Also false, after a message, when the parent lies below the project.
/// Broadcasts the hints for the project and for both parents.
bool KSMoveProject(KSProject& project, KSProject* parent);
