// What the engine's operations return. A message handler's own answer comes back unchanged besides these.
#pragma once

namespace KEResult {
inline constexpr int Ok = 0;
inline constexpr int NotFound = 1;     ///< The fetch of one record found no row.
inline constexpr int NotShown = 8;     ///< KEErrorInfo::Show was not answered with OK.
inline constexpr int NoConnection = 9; ///< The data source cannot be reached.
inline constexpr int NoRow = 15;       ///< The row to modify or delete is not there.
inline constexpr int NoMoreRows = 16;  ///< KEGetTableLocation knows no such table.

inline constexpr int NotLoggedOn = -1;
inline constexpr int NoRight = -2;
inline constexpr int NullArgument = -3;
inline constexpr int UnknownUser = -4;
inline constexpr int WrongPassword = -5;
inline constexpr int ConnectFailed = -6;
/// The data source holds no Korvane database: the Defaults row is missing, or a table is and no message
/// handler is installed.
inline constexpr int NoTable = -7;
inline constexpr int Changed = -10; ///< Someone else changed the row since the record was read.
inline constexpr int NotAdministrator = -11;
inline constexpr int Failed = -12; ///< A statement failed or was cancelled, and no handler named a code.
} // namespace KEResult
