// Directories and file names as the user types them into a dialog.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace core {

/// The root keeps its "/".
void RemoveTrailingSeparator(std::string& path);

/// The empty text becomes the root.
void AppendSeparator(std::string& path);

bool DirectoryExists(std::string_view path);

/// Creates every level that is missing. True when the directory exists afterwards.
bool CreateDirectoryPath(std::string_view path);

/// The index of the first filter that mentions the name's extension, or -1. A list of patterns such as
/// "*.c;*.h", and a name without a dot, are looked for whole.
int FindFilterByExtension(std::span<const std::string> filters, std::string_view name);

/// Another name for a copy of a file, which keeps its type: "report (2).doc" for "report.doc" and 2.
std::string NumberedCopyName(const std::filesystem::path& name, int number);

} // namespace core
