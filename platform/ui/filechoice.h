// Keeping the user from naming a file that the program may not open, such as the database's own (see
// platform/core/fileguard.h).
#pragma once

#include "platform/ui/filedialogs.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace ui {

/// True when the program may open `path`; false after a box has told the user why not. It opens nothing.
bool MayOpen(const std::filesystem::path& path);

/// Asks until the user cancels or chooses a file that may be opened; each refusal says why. `ask` is given
/// where to start: `start` at first, then the folder of the file that was refused.
std::optional<std::filesystem::path> AskUntilPermitted(
    const std::filesystem::path& start,
    const std::function<std::optional<std::filesystem::path>(const std::filesystem::path&)>& ask);

/// AskFileToOpen and AskFileToSave (filedialogs.h) through AskUntilPermitted.
std::optional<std::filesystem::path> AskFileToRead(std::string_view kind, const QString& caption,
                                                   const QString& filters,
                                                   const std::filesystem::path& start = {});
std::optional<std::filesystem::path> AskFileToWrite(std::string_view kind, const QString& caption,
                                                    const QString& filters,
                                                    const std::filesystem::path& start,
                                                    std::string_view extension,
                                                    Extension rule = Extension::ForBareNames);

} // namespace ui
