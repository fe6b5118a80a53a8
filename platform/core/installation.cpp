#include "platform/core/installation.h"

#include <dlfcn.h>

namespace core {

// Found from this library and not from the program, which may be somebody else's.
std::filesystem::path LibraryDirectory()
{
    static const std::filesystem::path directory = [] {
        static const char anchor = 0;
        Dl_info library{};
        dladdr(&anchor, &library);
        return std::filesystem::weakly_canonical(library.dli_fname).parent_path();
    }();
    return directory;
}

std::filesystem::path ProgramDirectory()
{
    return LibraryDirectory().parent_path() / "bin";
}

std::filesystem::path DataDirectory()
{
    return LibraryDirectory().parent_path() / "share" / "korvane";
}

} // namespace core
