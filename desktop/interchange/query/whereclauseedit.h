// The query builder's box for the text of a condition.
#pragma once

#include "desktop/interchange/query/condition/parser.h"

#include <QPlainTextEdit>

/// Positions count the bytes of GetText.
class KSWhereClauseEdit : public QPlainTextEdit {
public:
    KSWhereClauseEdit();

    /// Called when the focus leaves the box.
    std::function<void()> OnLeave;

    std::string GetText() const;
    void SetText(std::string_view text);

    /// Selects the range and scrolls to it.
    void Select(KSTextRange range);

    /// Says in a message box what could not be read, and leaves the user at that place.
    void ShowFault(const KSParsedCondition& parsed);

    /// One sentence; empty for no fault.
    static QString Explain(KSConditionFault fault);

protected:
    void focusOutEvent(QFocusEvent* event) override;
};
