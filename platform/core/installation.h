// Where Korvane's own files are, in a build folder or an installation under any prefix.
#pragma once

#include <filesystem>

namespace core {

std::filesystem::path ProgramDirectory(); ///< bin
std::filesystem::path LibraryDirectory(); ///< lib
std::filesystem::path DataDirectory();    ///< share/korvane

} // namespace core
