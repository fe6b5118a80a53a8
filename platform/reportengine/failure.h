// How a failure travels inside the report engine.
#pragma once

#include "services/reports/engineinterface.h"

#include <stdexcept>
#include <string>

namespace reportengine {

/// Ends a job. It is caught at the engine's interface, where it becomes the job's error.
class Failure : public std::runtime_error {
public:
    Failure(Error error, const std::string& text) : std::runtime_error(text), m_error(error) {}

    Error Code() const { return m_error; }

private:
    Error m_error;
};

} // namespace reportengine
