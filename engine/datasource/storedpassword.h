// The form of a password in Users.Password: scrambled, then written as hexadecimal digits, because
// scrambled bytes are no valid UTF-8. It keeps a password from a glance, not from an attacker.
#pragma once

#include <string>
#include <string_view>

namespace datasource {

std::string ScramblePassword(std::string_view password);

/// A column that ScramblePassword did not write comes back as it is.
std::string UnscramblePassword(std::string_view stored);

} // namespace datasource
