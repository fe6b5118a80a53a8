#pragma once

#include <filesystem>

/// The SRCSAFE.INI that counts for a server directory: its own, or the last of a chain of "#include" lines.
/// Empty when one is missing or the chain is a cycle.
std::filesystem::path FindServerFile(const std::filesystem::path& directory);
