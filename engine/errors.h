// Where every diagnostic ends: with the caller's handler, in the engine's own message box, or nowhere.
#pragma once

#include "engine/errorinfo.h"
#include "engine/odbc/error.h"

#include <atomic>

struct KEErrorReporter {
    /// Reports one diagnostic after another until one is answered with a result, which it returns.
    /// Zero means that all were waved on. `writing` tells the user, when another program held the database,
    /// that changes are kept.
    int Report(const odbc::Diagnostics& diagnostics, bool writing = true) const;

    /// Reports a note, with a state of class 01, whose answer changes nothing: the operation goes on.
    void Tell(const char* state, const std::string& note) const;

    /// Tells the reason why the engine refuses what it was asked, as a database would. Returns the handler's
    /// answer when it names one, as for a diagnostic, and otherwise `result`: quiet, or in the engine's own
    /// box, which can only be acknowledged.
    int Refuse(int result, const std::string& reason) const;

    std::atomic<KEMessageHandler> handler = nullptr;
    std::atomic<void*> ownerWindow = nullptr;
    bool quiet = false;
    std::string dataSource;
    std::string user;
};
