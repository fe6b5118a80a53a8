// Where the passwords of mail, attachments, reports and source control are kept: in the desktop's keyring,
// or, on a desktop without one, scrambled in the profile. The password's key in the profile says which.
#pragma once

#include <string>
#include <string_view>

/// Empty when there is none, or when the keyring does not give it out.
std::string ReadServicePassword(std::string_view section, std::string_view key);

void WriteServicePassword(std::string_view section, std::string_view key, const std::string& password);
