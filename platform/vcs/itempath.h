// The path of an item, checked once so that it can be trusted in the repository and on the disk.
#pragma once

#include <string>
#include <string_view>

namespace vcs {

class ItemPath {
public:
    /// Throws a Failure with BadPath unless `item` is "$/" followed by plain names.
    explicit ItemPath(std::string_view item);

    /// False for a name that leads elsewhere or into Git's own files, or holds a control character.
    static bool IsPlainName(std::string_view name);

    bool IsRoot() const { return Relative().empty(); }
    ItemPath Child(std::string_view name) const;

    /// "$/src/main.c"
    const std::string& Item() const { return m_item; }

    /// "src/main.c"; empty for the root.
    std::string Relative() const;

private:
    std::string m_item;
};

} // namespace vcs
