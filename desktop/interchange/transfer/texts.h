// What import and export say to the user.
#pragma once

#include "platform/ui/text.h"

namespace TransferTexts {

using ui::Text;

inline constexpr Text ImportDataset = "Import Dataset";
inline constexpr Text ExportDataset = "Export Dataset";

// %1 is the entity's plural.
inline constexpr Text Importing = "Importing %1";
inline constexpr Text Exporting = "Exporting %1";
inline constexpr Text Reading = "Reading %1";
inline constexpr Text Writing = "Writing %1";

inline constexpr Text ImportFiles = "Import Files (*.dat);;All Files (*)";
inline constexpr Text ExportFiles = "Export Files (*.dat);;All Files (*)";

inline constexpr Text NoPasswords =
    "Only the administrator can export passwords. They are left empty in the file.";

// The lines of the report that ends a run.
inline constexpr Text Stopped = "The import stopped at line %1, which names an unknown parameter.";
inline constexpr Text Malformed = "Lines skipped for too few fields or a stray text delimiter: %1";
inline constexpr Text Rejected = "Lines skipped for unknown parameters: %1";
inline constexpr Text Cut = "Values cut to the characters that their columns hold: %1";
inline constexpr Text CutValue = "%1 at line %2 to %3";
inline constexpr Text MoreCut = "and %1 more";
inline constexpr Text RejectsKept = "The skipped lines are in %1.";
inline constexpr Text RejectsLost = "The reject file %1 could not be written.";
inline constexpr Text Unreadable =
    "Records that hold text which will not read back as it was written: %1\n"
    "Choose a text delimiter that does not occur in the records to avoid this.";

} // namespace TransferTexts
