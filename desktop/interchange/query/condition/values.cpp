#include "desktop/interchange/query/condition/values.h"

#include "desktop/interchange/query/condition/scanner.h"
#include "platform/core/text.h"

namespace {

/// The items as they are written; none unless the whole value is a list.
std::vector<std::string_view> ItemsOf(std::string_view value)
{
    KSConditionScanner whole(value);
    if (const std::string_view first = whole.TakeValue(); first.starts_with('(') && whole.AtEnd())
        value = first.substr(1, first.size() - 2);

    KSConditionScanner scanner(value);
    std::vector<std::string_view> items;
    do {
        items.push_back(scanner.TakeValue());
        if (items.back().empty())
            return {};
    } while (scanner.Take(",") || scanner.TakeKeyword("AND"));
    return scanner.AtEnd() ? items : std::vector<std::string_view>();
}

std::string Unquote(std::string_view item)
{
    const char quote = item.front();
    if (quote != '"' && quote != '\'' && quote != '#')
        return std::string(item);
    std::string text;
    for (std::size_t at = 1; at + 1 < item.size(); at += item[at] == quote ? 2 : 1)
        text += item[at];
    return text;
}

} // namespace

std::string KSQuoteValue(std::string_view text, char quote)
{
    if (!quote)
        return std::string(text);
    std::string literal(1, quote);
    for (const char c : text)
        literal.append(c == quote ? 2 : 1, c);
    return literal + quote;
}

std::vector<std::string> KSSplitValueList(std::string_view value)
{
    std::vector<std::string> texts;
    for (const std::string_view item : ItemsOf(value))
        texts.push_back(Unquote(item));
    return texts;
}

std::optional<KSBounds> KSBoundsOf(std::string_view value)
{
    const auto items = ItemsOf(value);
    if (items.size() != 2)
        return std::nullopt;
    return KSBounds{std::string(items[0]), std::string(items[1])};
}

std::string KSAsList(std::string_view value)
{
    return '(' + KSAsSingleValue(value) + ')';
}

std::string KSAsSingleValue(std::string_view value)
{
    value = core::Trim(value);
    if (!value.starts_with('(') && !ItemsOf(value).empty())
        return std::string(value);
    if (value.starts_with('('))
        value.remove_prefix(1);
    if (value.ends_with(')'))
        value.remove_suffix(1);
    return std::string(value);
}
