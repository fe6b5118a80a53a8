// Asking the user for a file.
#pragma once

#include <QString>

#include <filesystem>
#include <optional>
#include <string_view>

namespace ui {

/// `filters` reads "Data (*.dat);;All Files (*)"; `start` is a folder or a file. Nothing when cancelled.
std::optional<std::filesystem::path> AskFileToOpen(const QString& caption, const QString& filters,
                                                   const std::filesystem::path& start = {});

/// A name without an extension gets `extension`. Replacing a file needs the user's consent.
std::optional<std::filesystem::path> AskFileToSave(const QString& caption, const QString& filters,
                                                   const std::filesystem::path& start,
                                                   std::string_view extension);

} // namespace ui
