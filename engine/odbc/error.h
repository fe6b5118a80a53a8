// What the driver says about a call.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace odbc {

struct Diagnostic {
    std::string state; ///< SQLSTATE.
    std::string message;
    int nativeCode = 0;
    bool ownWords = false; ///< The program's words, rather than the driver's or the database's.
};

using Diagnostics = std::vector<Diagnostic>;

/// Thrown by every call that fails. A driver may fail without a diagnostic.
class Error : public std::runtime_error {
public:
    explicit Error(Diagnostics reasons)
        : std::runtime_error(reasons.empty() ? "Unknown Error" : reasons.front().message),
          diagnostics(std::move(reasons))
    {
    }

    Diagnostics diagnostics;
};

} // namespace odbc
