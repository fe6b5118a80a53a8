#include "services/reports/splice.h"

#include "platform/core/text.h"

#include <algorithm>
#include <cctype>

namespace reports {
namespace {

constexpr std::string_view Where = "WHERE";

bool IsNameCharacter(char character)
{
    const auto byte = static_cast<unsigned char>(character);
    return std::isalnum(byte) || byte == '_' || byte == '.' || byte > 0x7F;
}

bool StartsWithWord(std::string_view text, std::string_view word)
{
    return core::StartsWithNoCase(text, word) &&
           (text.size() == word.size() || !IsNameCharacter(text[word.size()]));
}

/// Where the first of the keywords stands in the outermost statement; its end when none does.
std::size_t FindClause(std::string_view sql, std::initializer_list<std::string_view> keywords)
{
    char quote = 0;
    int depth = 0;
    for (std::size_t at = 0; at < sql.size(); ++at) {
        const char character = sql[at];
        if (quote) {
            quote = character == quote ? 0 : quote;
        } else if (character == '\'' || character == '"') {
            quote = character;
        } else if (character == '(' || character == ')') {
            depth += character == '(' ? 1 : -1;
        } else if (depth == 0 && (at == 0 || !IsNameCharacter(sql[at - 1]))) {
            if (std::ranges::any_of(keywords,
                                    [&](auto word) { return StartsWithWord(sql.substr(at), word); }))
                return at;
        }
    }
    return sql.size();
}

} // namespace

std::string_view BareCondition(std::string_view selection)
{
    selection = core::Trim(selection);
    return StartsWithWord(selection, Where) ? core::Trim(selection.substr(Where.size())) : selection;
}

std::string Splice(std::string_view sql, std::string_view condition)
{
    if (condition.empty())
        return std::string(sql);

    const std::size_t tail = FindClause(sql, {"GROUP", "HAVING", "ORDER", "LIMIT"});
    const std::size_t where = FindClause(sql.substr(0, tail), {Where});
    const std::string_view own = BareCondition(sql.substr(where, tail - where));

    std::string spliced = std::string(core::Trim(sql.substr(0, where))) + " WHERE ";
    if (own.empty())
        spliced.append(condition);
    else
        spliced.append("(").append(own).append(") AND (").append(condition).append(")");
    if (tail < sql.size())
        spliced.append(" ").append(sql.substr(tail));
    return spliced;
}

} // namespace reports
