// How the steps of an operation fail: they throw, and the operation's frame makes a result of it.
#pragma once

#include "engine/odbc/error.h"
#include "engine/results.h"

#include <string>

/// Ends the operation with this result, and with a message when there is a reason to tell. The reason reaches
/// the message handler as a refusal does (KEErrorReporter::Refuse), whose answer may name another result.
struct KEFailure {
    int result;
    std::string reason{};
    /// What the driver said of a failure that has a result of its own, such as a connection that could not be
    /// made: the message handler hears it, and its answer leaves the result as it is.
    odbc::Diagnostics told{};
};

/// Passes on the failure of a nested operation or of another library.
inline void Check(int result)
{
    if (result != KEResult::Ok)
        throw KEFailure{result};
}

/// The states of the errors that the engine raises itself, as a database would. Those whose subclass begins
/// with K are the engine's own words, which no database uses: a program shows them as they stand.
namespace KESqlState {
inline constexpr char General[] = "HY000";
/// The engine refuses what it was asked, and says why.
inline constexpr char Refused[] = "HYK00";
inline constexpr char TooLong[] = "22001";
inline constexpr char BadCharacter[] = "22021";
/// A row names another that is not there.
inline constexpr char NoReferent[] = "23000";
/// A note: what was asked was done, but not all of it.
inline constexpr char Kept[] = "01K00";
inline constexpr char Syntax[] = "42000";
inline constexpr char NoTable[] = "S0002";
/// Another connection held what a statement needed for longer than the data source waits.
inline constexpr char Busy[] = "HYT00";
/// The caller stopped the operation, or a wait in it.
inline constexpr char Cancelled[] = "HY008";
/// The program has as many files open as it may, and could open or lock none more for the database.
inline constexpr char TooManyFiles[] = "HY014";
} // namespace KESqlState

/// Ends the operation with an error that reaches the user like one of the database's.
[[noreturn]] inline void Refuse(const char* state, const std::string& message)
{
    throw odbc::Error(odbc::Diagnostics{{.state = state, .message = message, .ownWords = true}});
}
