#pragma once

#include "platform/vcs/client.h"

#include <string>

namespace vcs {

/// Ends an operation inside the component. The session shows the reason, if any, and returns the status.
struct Failure {
    std::string reason;
    Status status = Status::Failed;
    Topic topic = Topic::Refusal;
};

} // namespace vcs
