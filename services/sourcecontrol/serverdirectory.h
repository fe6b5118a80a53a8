#pragma once

#include <filesystem>
#include <string>

/// The SRCSAFE.INI that counts for a server directory: its own, or the last of a chain of "#include" lines.
/// Empty when one is missing or the chain is a cycle, or when one is a file that no path may lead to
/// (platform/core/fileguard.h): then `refusal` receives why.
std::filesystem::path FindServerFile(const std::filesystem::path& directory, std::string* refusal = nullptr);
