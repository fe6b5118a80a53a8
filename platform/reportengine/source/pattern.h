// A text with a row's values put in: "{LastName}[, {FirstName}]", "{Status|None}", "{StartDate:date}".
#pragma once

#include "platform/reportengine/source/rows.h"

#include <string>
#include <string_view>
#include <vector>

namespace reportengine {

class Pattern {
public:
    Pattern() = default;

    /// Throws std::invalid_argument, with the reason, for a text that is no pattern.
    explicit Pattern(std::string_view text);

    bool IsEmpty() const { return m_phrases.empty(); }

    /// `row` has the columns of `result`. Throws Failure when the pattern names a column that is not there.
    std::string Fill(const Rows& result, const Row& row) const;

private:
    enum class Format { Plain, Date, Time, Money, YesNo };

    /// A column's value, or without a column a fixed text.
    struct Piece {
        std::string column;
        std::string text; ///< Stands in for an empty value.
        Format format = Format::Plain;
    };

    struct Phrase {
        std::vector<Piece> pieces;
        bool optional = false; ///< Left out when one of its values is empty.
    };

    static Piece ParseValue(std::string_view text);
    static std::string Formatted(const std::string& value, Format format);

    std::vector<Phrase> m_phrases;
};

} // namespace reportengine
