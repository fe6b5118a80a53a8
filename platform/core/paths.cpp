#include "platform/core/paths.h"

#include "platform/core/text.h"

#include <algorithm>
#include <filesystem>

namespace core {

void RemoveTrailingSeparator(std::string& path)
{
    if (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
}

void AppendSeparator(std::string& path)
{
    if (!path.ends_with('/'))
        path += '/';
}

bool DirectoryExists(std::string_view path)
{
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

bool CreateDirectoryPath(std::string_view path)
{
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return DirectoryExists(path);
}

int FindFilterByExtension(std::span<const std::string> filters, std::string_view name)
{
    if (const auto dot = name.rfind('.'); dot != name.npos && name.find(';') == name.npos)
        name.remove_prefix(dot);
    if (name.empty())
        return -1;
    const auto found = std::ranges::find_if(
        filters, [&](const std::string& filter) { return filter.find(name) != filter.npos; });
    return found != filters.end() ? static_cast<int>(found - filters.begin()) : -1;
}

std::string NumberedCopyName(const std::filesystem::path& name, int number)
{
    return Format("%s (%d)%s", name.stem().c_str(), number, name.extension().c_str());
}

} // namespace core
