// The texts of printing.
#pragma once

#include "platform/ui/text.h"

namespace KSPrintText {

using ui::Text;

inline constexpr Text Printing = "Printing the current %1";
inline constexpr Text PrintingGraph = "Report";
inline constexpr Text DefinitionMissing = "Print definition missing";

inline constexpr Text FilterAll = "Filter: All data";
inline constexpr Text FilterSelected = "Filter: Selected data";
inline constexpr Text FilterQuery = "Filter: %1";
inline constexpr Text QueryNeeded = "Choose a query, or build one.";
inline constexpr Text BadDate = "'%1' is not a date. Enter one as month/day/year, such as 12/31/2025.";

inline constexpr Text BadFolder = "Choose a folder that PDF files can be written to.";
inline constexpr Text SetupNotSaved = "The print setup could not be saved.";

} // namespace KSPrintText
