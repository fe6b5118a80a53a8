// A message as the arguments of xdg-email.
#pragma once

#include "platform/mailer/mailer.h"

namespace mailer {

/// Appends to `arguments`. No text of the message can pass for an option or for another field.
Status BuildArguments(const Message& message, std::vector<std::string>& arguments);

} // namespace mailer
