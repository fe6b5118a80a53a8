// How long the connections of a data source wait for other programs, as its entry in odbc.ini says.
#pragma once

#include <chrono>
#include <string>

namespace datasource {

/// What a Timeout of the data source counts as when it is not a number above zero, or is missing.
inline constexpr std::chrono::milliseconds DefaultTimeout{60'000};

/// The data source's Timeout: how long, in all, the calls of one operation wait for another program.
std::chrono::milliseconds WaitTimeout(const std::string& name);

/// The "Key=Value;" pairs that make the driver of the data source give up each try after odbc::WaitSlice,
/// so that the engine waits in tries up to the Timeout; nothing for a driver that waits for nobody itself.
std::string DriverWaitAttributes(const std::string& name);

/// Whether the driver undoes only the statement that failed inside a transaction, which goes on; on
/// PostgreSQL its Protocol setting says so.
bool RollsBackStatementsAlone(const std::string& name);

} // namespace datasource
