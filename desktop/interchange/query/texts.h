// What the query builder says.
#pragma once

#include "platform/ui/text.h"

namespace QueryTexts {

using ui::Text;

inline constexpr Text FreshTitle = "Query%i";
inline constexpr Text NumberedTitle = "%s %d";
inline constexpr Text TitleInUse =
    "There is already a query with the title \"%1\". Please give this one another.";

inline constexpr Text FileFilter = "Filter Files (*.kmf);;All Files (*)";
inline constexpr Text OpenCaption = "Open Query";
inline constexpr Text SaveCaption = "Save Query";
inline constexpr Text WrongKind = "Query returns incorrect result set. Query can not be loaded.";
inline constexpr Text CannotRead = "The file %1 could not be read as a query.";
inline constexpr Text CannotWrite = "The query could not be saved to %1.";

inline constexpr Text Unreadable = "This part of the Where Clause could not be read:\n\n%1\n\n%2";
inline constexpr Text Incomplete = "The Where Clause ends too soon.\n\n%1";
inline constexpr Text NoColumn = "A condition must begin with a column.";
inline constexpr Text NoOperator = "A column must be followed by an operand, such as = or LIKE in capitals.";
inline constexpr Text NoValue = "A value is missing, or its quote or parenthesis is not closed.";
inline constexpr Text NoRange = "BETWEEN needs exactly two values, as in 1 AND 9.";
inline constexpr Text NoConnector = "Conditions must be joined by AND or OR. A text needs quotes around it.";
inline constexpr Text UnclosedGroup = "A parenthesis is not closed.";
inline constexpr Text TooDeep = "There are too many parentheses inside each other.";

} // namespace QueryTexts
