// Shows a file in the program that the desktop associates with it.
#pragma once

#include <filesystem>

/// Never runs the file: a program or launcher is refused, and a script that may be executed is shown through
/// a read-only copy that may not. A file of the database, or what is no file, is refused before it is opened.
/// Every failure is reported to the user, that of the desktop's opener when it becomes known. False when
/// nothing was started.
bool KSOpenFile(const std::filesystem::path& file);
