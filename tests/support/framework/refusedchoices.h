// The refused paths as a user meets them in a file dialog: which of them the dialog hands over, and the
// boxes that a feature shows when one is chosen.
#pragma once

#include "tests/support/refusedpaths.h"

#include <vector>

class WindowSession;

/// How a file dialog was asked for the file, which decides what it hands over.
enum class FileChoice {
    ToOpen, ///< Only a file that exists.
    ToSave, ///< A name without an extension gets the dialog's.
    /// Every name gets the dialog's extension, that of RefusedPlaces, unless it has it: so the others are
    /// never handed over as they were chosen.
    ToSaveWithItsExtension,
    Any, ///< Any name, as the reject file is chosen.
};

/// Those that a file dialog hands over to the program: never a folder, which it goes into instead.
std::vector<RefusedPath> Choosable(const RefusedPaths& paths, FileChoice choice);

/// Arms a file dialog in which the user chooses the path, the box that refuses it, and the file dialog that
/// comes back, which the user cancels.
void ExpectRefusedChoice(WindowSession& session, const RefusedPath& refused, FileChoice choice);
