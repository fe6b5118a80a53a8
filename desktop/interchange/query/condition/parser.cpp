#include "desktop/interchange/query/condition/parser.h"

#include "desktop/interchange/query/condition/scanner.h"
#include "desktop/interchange/query/condition/values.h"
#include "platform/core/text.h"

namespace {

using enum KSConditionFault;

class Parser {
public:
    explicit Parser(std::string_view text) : m_text(text), m_scanner(text) {}

    KSParsedCondition Run()
    {
        auto root = std::make_unique<KSCondition>();
        m_scanner.TakeKeyword("WHERE");
        if (m_scanner.AtEnd() ||
            (ReadGroup(*root, 0) && (m_scanner.AtEnd() || Fail(NoConnector, m_scanner.Position()))))
            m_result.root = std::move(root);
        return std::move(m_result);
    }

private:
    bool ReadGroup(KSCondition& group, int depth)
    {
        KSConnector connector = KSConnector::None;
        do {
            if (!ReadElement(group.AddChild(connector), depth))
                return false;
            connector = ReadConnector();
        } while (connector != KSConnector::None);
        return true;
    }

    KSConnector ReadConnector()
    {
        if (m_scanner.TakeKeyword("AND"))
            return KSConnector::And;
        return m_scanner.TakeKeyword("OR") ? KSConnector::Or : KSConnector::None;
    }

    bool ReadElement(KSCondition& condition, int depth)
    {
        const std::size_t start = m_scanner.Position();
        if (!m_scanner.Take("(")) {
            const KSConditionFault fault = ReadComparison(condition);
            return fault == None || Fail(fault, start);
        }
        if (depth == KSMaxConditionDepth)
            return Fail(TooDeep, start);
        if (!ReadGroup(condition, depth + 1))
            return false;
        if (m_scanner.AtEnd())
            return Fail(UnclosedGroup, start);
        return m_scanner.Take(")") || Fail(NoConnector, m_scanner.Position());
    }

    KSConditionFault ReadComparison(KSCondition& condition)
    {
        const std::size_t start = m_scanner.Position();
        std::string_view column;
        while ((condition.Operator = m_scanner.TakeOperator()).empty()) {
            if (m_scanner.TakePieceOfColumn().empty())
                return column.empty() ? NoColumn : NoOperator;
            column = TextFrom(start);
        }
        if (column.empty())
            return NoColumn;
        SetColumn(condition, column);

        const std::size_t valueStart = m_scanner.Position();
        condition.Value = m_scanner.TakeValue();
        if (condition.Value.empty())
            return NoValue;
        return !condition.HasRangeOperator() || ReadRange(condition, valueStart) ? None : NoRange;
    }

    /// The value so far is either both bounds in parentheses, or the first one.
    bool ReadRange(KSCondition& condition, std::size_t start)
    {
        if (!KSBoundsOf(condition.Value)) {
            if (!m_scanner.TakeKeyword("AND") || m_scanner.TakeValue().empty())
                return false;
            condition.Value = TextFrom(start);
        }
        // A first bound that is a pair itself would be read back as the whole range.
        const auto bounds = KSBoundsOf(condition.Value);
        return bounds && !KSBoundsOf(bounds->low);
    }

    static void SetColumn(KSCondition& condition, std::string_view text)
    {
        const std::size_t dot = text.rfind('.');
        const bool isQualified = dot != std::string_view::npos && KSIsName(text.substr(dot + 1)) &&
                                 KSConditionScanner(text).TakePieceOfColumn() == text && dot > 0;
        condition.Table = isQualified ? text.substr(0, dot) : "";
        condition.Column = isQualified ? text.substr(dot + 1) : text;
    }

    std::string_view TextFrom(std::size_t start)
    {
        return core::Trim(m_text.substr(start, m_scanner.Position() - start));
    }

    bool Fail(KSConditionFault fault, std::size_t position)
    {
        m_result.fault = fault;
        m_result.position = position;
        return false;
    }

    std::string_view m_text;
    KSConditionScanner m_scanner;
    KSParsedCondition m_result;
};

} // namespace

KSParsedCondition KSParseCondition(std::string_view text)
{
    return Parser(text).Run();
}
