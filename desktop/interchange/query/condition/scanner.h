// Steps through the text of a condition without ever looking inside a literal.
#pragma once

#include <string_view>

/// Letters, digits and underscores, not beginning with a digit.
bool KSIsName(std::string_view text);

/// An operation that gives false or nothing has moved over white space at most.
class KSConditionScanner {
public:
    explicit KSConditionScanner(std::string_view text) : m_text(text) {}

    /// Of the next thing that is not white space.
    std::size_t Position();
    bool AtEnd() { return Position() == m_text.size(); }

    /// Exactly that text; one that ends in a letter must end a word. A blank in it stands for any white
    /// space.
    bool Take(std::string_view token);

    /// A whole word in any letter case.
    bool TakeKeyword(std::string_view word);
    bool AtConnector() const;

    /// One of KSOperators.
    std::string_view TakeOperator();

    /// A literal; parentheses with what they hold; or a number, name, variable or call.
    std::string_view TakeValue();

    /// One piece of what is compared: a name, a sign of arithmetic, or parentheses with what they hold.
    std::string_view TakePieceOfColumn();

private:
    std::string_view TakeUpTo(std::size_t end);

    // Each gives the position after what begins at `start`, or `start` when that is never closed.
    std::size_t EndOfLiteral(std::size_t start) const;
    std::size_t EndOfParentheses(std::size_t start) const;

    std::string_view m_text;
    std::size_t m_position = 0;
};
