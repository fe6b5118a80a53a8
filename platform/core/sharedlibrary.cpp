#include "platform/core/sharedlibrary.h"

#include "platform/core/installation.h"

#include <dlfcn.h>

namespace core {

SharedLibrary::SharedLibrary(const std::filesystem::path& file)
    : m_handle(dlopen((file.has_parent_path() ? file : LibraryDirectory() / file).c_str(), RTLD_NOW))
{
}

void* SharedLibrary::Symbol(const char* name) const
{
    return m_handle ? dlsym(m_handle, name) : nullptr;
}

} // namespace core
