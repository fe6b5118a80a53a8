#include "desktop/interchange/query/condition/condition.h"

#include "desktop/interchange/query/condition/scanner.h"
#include "desktop/interchange/query/condition/values.h"

#include <algorithm>

bool KSCondition::HasListOperator() const
{
    return KSIsName(Operator.substr(0, 1));
}

KSCondition& KSCondition::AddChild(KSConnector connector)
{
    auto child = std::make_unique<KSCondition>();
    child->Connector = m_children.empty() ? KSConnector::None : connector;
    child->m_parent = this;
    return *m_children.emplace_back(std::move(child));
}

void KSCondition::Remove()
{
    KSCondition& group = *m_parent;
    auto& siblings = group.m_children;
    siblings.erase(std::ranges::find(siblings, this, &std::unique_ptr<KSCondition>::get));
    if (!siblings.empty())
        siblings.front()->Connector = KSConnector::None;
    else if (group.m_parent)
        group.Remove();
}

KSCondition* KSCondition::GetPrevious() const
{
    if (!m_parent)
        return nullptr;
    const auto& siblings = m_parent->m_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<KSCondition>::get);
    return place == siblings.begin() ? nullptr : std::prev(place)->get();
}

std::vector<KSCondition*> KSCondition::CollectConditions()
{
    std::vector<KSCondition*> conditions;
    if (!Column.empty())
        conditions.push_back(this);
    for (const auto& child : m_children)
        std::ranges::copy(child->CollectConditions(), std::back_inserter(conditions));
    return conditions;
}

void KSCondition::Qualify(const std::string& table)
{
    for (KSCondition* condition : CollectConditions()) {
        if (KSIsName(condition->Column))
            condition->Table = table;
    }
}

std::string KSCondition::Write() const
{
    std::string text;
    KSTextRange unused;
    WriteTo(text, nullptr, unused);
    return text;
}

KSTextRange KSCondition::Measure(const KSCondition& target) const
{
    std::string text;
    KSTextRange range;
    WriteTo(text, &target, range);
    return range;
}

void KSCondition::WriteTo(std::string& text, const KSCondition* target, KSTextRange& range) const
{
    if (Connector != KSConnector::None)
        text += Connector == KSConnector::And ? " AND  " : " OR  ";
    const std::size_t start = text.size();
    if (m_children.empty()) {
        WriteComparison(text);
    } else {
        text += m_parent ? "(" : "";
        for (const auto& child : m_children)
            child->WriteTo(text, target, range);
        text += m_parent ? ")" : "";
    }
    if (this == target)
        range = {start, text.size() - start - (text.ends_with(' ') ? 1 : 0)};
}

void KSCondition::WriteComparison(std::string& text) const
{
    if (!Table.empty())
        text += Table + '.';
    const auto bounds = HasRangeOperator() ? KSBoundsOf(Value) : std::nullopt;
    for (const std::string& part :
         {Column, Operator, bounds ? bounds->low + " AND " + bounds->high : Value}) {
        if (!part.empty())
            text += part + ' ';
    }
}
