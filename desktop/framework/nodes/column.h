// The columns of a list: what each is called, shows and sorts by.
#pragma once

#include "platform/ui/text.h"

#include <functional>
#include <string>
#include <vector>

class KSNode;

/// A cell's place in its column's order: by number, then by text.
struct KSSortKey {
    double number = 0;
    std::string text;

    /// Ignores case; no text comes after every text.
    static KSSortKey OfText(std::string_view text);
    static KSSortKey SmallerFirst(double number) { return {number}; }
    static KSSortKey LargerFirst(double number) { return {-number}; }

    /// Negative, zero or positive as this key sorts before, with or after the other.
    int Compare(const KSSortKey& other) const
    {
        return number != other.number ? (number < other.number ? -1 : 1) : text.compare(other.text);
    }
};

struct KSColumn {
    ui::Text title;
    int width; ///< In characters, at least; a list widens the column to what it first shows.
    std::function<std::string(const KSNode&)> text;
    std::function<KSSortKey(const KSNode&)> key = {}; ///< Without one the column sorts by its text.
};

using KSColumnTable = std::vector<KSColumn>;

struct KSSortColumn {
    int column;
    Qt::SortOrder order = Qt::AscendingOrder;

    bool operator==(const KSSortColumn&) const = default;
};

/// The major column first.
using KSSortOrder = std::vector<KSSortColumn>;
