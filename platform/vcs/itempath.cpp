#include "platform/vcs/itempath.h"

#include "platform/core/text.h"
#include "platform/vcs/failure.h"

#include <algorithm>

namespace vcs {
namespace {

constexpr std::string_view Root = RootItem;

void Require(bool condition)
{
    if (!condition)
        throw Failure{.status = Status::BadPath};
}

} // namespace

ItemPath::ItemPath(std::string_view item) : m_item(item)
{
    Require(item.starts_with(Root));
    item.remove_prefix(Root.size());
    while (!item.empty()) {
        const std::string_view name = item.substr(0, item.find('/'));
        Require(IsPlainName(name));
        item.remove_prefix(std::min(name.size() + 1, item.size()));
    }
    if (m_item != Root && m_item.ends_with('/'))
        m_item.pop_back();
}

bool ItemPath::IsPlainName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && !core::EqualNoCase(name, ".git") &&
           std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == '/'; });
}

ItemPath ItemPath::Child(std::string_view name) const
{
    Require(IsPlainName(name));
    return ItemPath((m_item == Root ? m_item : m_item + '/') + std::string(name));
}

std::string ItemPath::Relative() const
{
    return m_item.substr(Root.size());
}

} // namespace vcs
