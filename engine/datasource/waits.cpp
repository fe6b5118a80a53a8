#include "engine/datasource/waits.h"

#include "engine/datasource/odbcini.h"
#include "engine/odbc/connection.h"
#include "platform/core/text.h"

#include <charconv>

namespace datasource {
namespace {

/// By the name of the driver in the entry, or by that of its library.
bool HasSqliteDriver(const std::string& name)
{
    const std::string driver = Setting(name, "Driver");
    const auto names = [](const std::string& text) {
        return core::ToLower(text).find("sqlite3") != std::string::npos;
    };
    return names(driver) || (!driver.empty() && names(Setting(driver, "Driver", "odbcinst.ini")));
}

} // namespace

std::chrono::milliseconds WaitTimeout(const std::string& name)
{
    const std::string text = Setting(name, "Timeout");
    long milliseconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
    const bool usable = error == std::errc() && end == text.data() + text.size() && milliseconds > 0;
    return usable ? std::chrono::milliseconds(milliseconds) : DefaultTimeout;
}

std::string DriverWaitAttributes(const std::string& name)
{
    // The driver would wait its whole Timeout in every try: engine/odbc/connection.h.
    return HasSqliteDriver(name) ? "Timeout=" + std::to_string(odbc::WaitSlice.count()) + ";" : std::string();
}

bool RollsBackStatementsAlone(const std::string& name)
{
    // "7.4-2" rolls back a statement, "-1" the whole transaction, "-0" nothing; the driver's default is "-2".
    const std::string protocol = Setting(name, "Protocol");
    const std::size_t dash = protocol.rfind('-');
    return dash == std::string::npos || protocol.substr(dash + 1) == "2";
}

} // namespace datasource
