#include "records/util/paths.h"

#include "platform/core/text.h"

KSSplitText SplitAtLast(std::string_view text, char separator)
{
    const std::size_t at = text.rfind(separator);
    if (at == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

bool IsPathWithin(std::string_view path, std::string_view ancestor)
{
    if (ancestor.empty() || !core::StartsWithNoCase(path, ancestor))
        return false;
    return path.size() == ancestor.size() || ancestor.back() == PathSeparator ||
           path[ancestor.size()] == PathSeparator;
}
