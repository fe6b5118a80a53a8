// Stands between the engine and the driver manager, so that a test can make any one ODBC call fail.
#pragma once

#include <string>

/// While it lives, the ODBC call with this number, counted from 1, fails without reaching the driver.
class FailingCall {
public:
    explicit FailingCall(int number);
    ~FailingCall();

    /// The function that was made to fail; empty while there were fewer calls.
    const std::string& Function() const { return m_function; }

    /// Counts a call, and tells whether it is the one.
    static bool Strikes(const char* function);

private:
    int m_countdown;
    std::string m_function;
};
