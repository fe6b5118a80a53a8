#include "desktop/interchange/query/whereclauseedit.h"

#include "desktop/interchange/query/texts.h"
#include "platform/core/text.h"
#include "platform/ui/messages.h"

namespace {

constexpr std::size_t LongestQuotation = 80;

} // namespace

KSWhereClauseEdit::KSWhereClauseEdit()
{
    setObjectName("whereClause");
    setTabChangesFocus(true);
}

std::string KSWhereClauseEdit::GetText() const
{
    // The plain text would have a blank for a value's no-break space.
    return ui::FromQt(
        document()->toRawText().replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n'));
}

void KSWhereClauseEdit::SetText(std::string_view text)
{
    setPlainText(ui::ToQt(text));
}

void KSWhereClauseEdit::Select(KSTextRange range)
{
    const std::string text = GetText();
    const auto offsetOf = [&](std::size_t bytes) {
        return static_cast<int>(ui::ToQt(text.substr(0, bytes)).size());
    };
    QTextCursor cursor = textCursor();
    cursor.setPosition(offsetOf(range.start + range.length));
    cursor.setPosition(offsetOf(range.start), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void KSWhereClauseEdit::ShowFault(const KSParsedCondition& parsed)
{
    const std::string rest = GetText().substr(parsed.position);
    const std::string_view quoted = core::LeftCharacters(core::Trim(rest), LongestQuotation);
    const QString reason = Explain(parsed.fault);
    ui::Warn(quoted.empty() ? QueryTexts::Incomplete(reason) : QueryTexts::Unreadable(quoted, reason));
    setFocus();
    Select({parsed.position, 0});
}

QString KSWhereClauseEdit::Explain(KSConditionFault fault)
{
    switch (fault) {
    case KSConditionFault::None:
        break;
    case KSConditionFault::NoColumn:
        return QueryTexts::NoColumn;
    case KSConditionFault::NoOperator:
        return QueryTexts::NoOperator;
    case KSConditionFault::NoValue:
        return QueryTexts::NoValue;
    case KSConditionFault::NoRange:
        return QueryTexts::NoRange;
    case KSConditionFault::NoConnector:
        return QueryTexts::NoConnector;
    case KSConditionFault::UnclosedGroup:
        return QueryTexts::UnclosedGroup;
    case KSConditionFault::TooDeep:
        return QueryTexts::TooDeep;
    }
    return {};
}

void KSWhereClauseEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (OnLeave)
        OnLeave();
}
