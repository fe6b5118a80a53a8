// The WHERE clause of a query as a tree of conditions, and its written form.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// In the order in which the parser tries them and the builder lists them.
inline constexpr std::array<std::string_view, 12> KSOperators = {
    ">=", "<=", "<>", "=", ">", "<", "IN", "BETWEEN", "LIKE", "NOT IN", "NOT BETWEEN", "NOT LIKE"};

enum class KSConnector { None, And, Or };

struct KSTextRange {
    std::size_t start = 0;
    std::size_t length = 0;
};

/// A group when it has children, which it owns; otherwise one comparison.
class KSCondition {
public:
    KSCondition() = default;
    KSCondition(const KSCondition&) = delete;

    KSConnector Connector = KSConnector::None; ///< What joins it to the condition before it.
    std::string Table;
    std::string Column; ///< Or an expression, which has no table.
    std::string Operator;
    std::string Value; ///< As written, with its quotes and parentheses.

    /// Those operators that are words; the builder keeps their values in parentheses.
    bool HasListOperator() const;
    bool HasRangeOperator() const { return Operator.ends_with("BETWEEN"); }
    bool HasPatternOperator() const { return Operator.ends_with("LIKE"); }

    /// Appends an empty child. The first has no connector, whatever is given.
    KSCondition& AddChild(KSConnector connector = KSConnector::And);

    /// Destroys this condition, which must have a parent, and every group that it leaves empty.
    void Remove();

    /// Null for the first of its group.
    KSCondition* GetPrevious() const;

    /// The comparisons in and below this one, in the order of the text.
    std::vector<KSCondition*> CollectConditions();

    /// Puts every column into that table.
    void Qualify(const std::string& table);

    /// Without "WHERE". A range is written `a AND b`, however its value has it.
    std::string Write() const;

    /// Where `target`, less its connector, stands in what Write gives.
    KSTextRange Measure(const KSCondition& target) const;

private:
    void WriteTo(std::string& text, const KSCondition* target, KSTextRange& range) const;
    void WriteComparison(std::string& text) const;

    KSCondition* m_parent = nullptr;
    std::vector<std::unique_ptr<KSCondition>> m_children;
};
