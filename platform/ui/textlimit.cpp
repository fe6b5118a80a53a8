#include "platform/ui/textlimit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>

#include <algorithm>

namespace ui {

class TextLimit::LineValidator : public QValidator {
public:
    explicit LineValidator(TextLimit& limit) : QValidator(&limit), m_limit(limit) {}

    State validate(QString& input, int& cursor) const override
    {
        const State state = m_limit.CutAddedLine(input, cursor);
        if (state == Invalid || !m_limit.m_formerValidator)
            return state;
        return m_limit.m_formerValidator->validate(input, cursor);
    }

    void fixup(QString& input) const override
    {
        if (m_limit.m_formerValidator)
            m_limit.m_formerValidator->fixup(input);
    }

private:
    TextLimit& m_limit;
};

TextLimit::TextLimit(QWidget& box, std::size_t limit, std::function<void()> refused)
    : m_line(qobject_cast<QLineEdit*>(&box)),
      m_lines(qobject_cast<QPlainTextEdit*>(&box)),
      m_limit(limit),
      m_capacity(limit),
      m_refused(std::move(refused))
{
    if (m_line) {
        m_formerValidator = m_line->validator();
        m_validator = new LineValidator(*this);
        m_line->setValidator(m_validator);
        m_lastLine = m_line->text();
        connect(m_line, &QLineEdit::textChanged, this, [this](const QString& text) { m_lastLine = text; });
    } else {
        Q_ASSERT(m_lines);
        connect(m_lines->document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
            if (!m_cutting) {
                m_addedFrom = from;
                m_addedCount = added;
            }
        });
        connect(m_lines, &QPlainTextEdit::textChanged, this, &TextLimit::CutAddedLines);
        m_lines->installEventFilter(this);
        m_length = Length();
    }
    m_capacity = std::max(m_limit, Length());
}

TextLimit::~TextLimit()
{
    if (m_line && m_line->validator() == m_validator)
        m_line->setValidator(m_formerValidator);
}

void TextLimit::Admit(const std::function<void()>& change)
{
    {
        const QScopedValueRollback admitting(m_admitting, true);
        change();
    }
    m_length = Length();
    m_capacity = std::max(m_limit, m_length);
}

std::size_t TextLimit::Length() const
{
    return Measure(Text());
}

std::size_t TextLimit::Measure(QStringView text) const
{
    std::size_t length = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            ++at;
        length += Weight(text[at]);
    }
    return length;
}

QString TextLimit::Text() const
{
    if (m_line)
        return m_line->text();
    return m_lines ? m_lines->document()->toRawText() : QString();
}

std::size_t TextLimit::Weight(QChar character) const
{
    const bool breaksLine = character == QChar::ParagraphSeparator || character == QChar::LineSeparator;
    return breaksLine && m_lines ? m_lineBreak : 1;
}

QValidator::State TextLimit::CutAddedLine(QString& input, int& cursor) const
{
    const std::size_t length = Measure(input);
    if (m_admitting || length <= m_capacity)
        return QValidator::Acceptable;

    // A change ends at the cursor: what follows it followed before the change as well.
    const QString& before = m_lastLine;
    qsizetype end = std::clamp<qsizetype>(cursor, 0, input.size());
    if (!QStringView(before).endsWith(QStringView(input).mid(end))) {
        qsizetype common = 0;
        while (common < before.size() && common < input.size() &&
               before[before.size() - 1 - common] == input[input.size() - 1 - common])
            ++common;
        end = input.size() - common;
    }
    const qsizetype most = std::min(end, before.size() - (input.size() - end));
    qsizetype start = 0;
    while (start < most && before[start] == input[start])
        ++start;

    // Whole characters go from the end of what was added until the rest fits.
    std::size_t excess = length - m_capacity;
    qsizetype kept = end;
    while (excess > 0 && kept > start) {
        const bool pair =
            kept - 2 >= start && input[kept - 1].isLowSurrogate() && input[kept - 2].isHighSurrogate();
        kept -= pair ? 2 : 1;
        excess -= std::min(excess, Weight(input[kept]));
    }
    m_refused();
    QString fitting = input.left(kept) + input.mid(end);
    if (excess > 0 || fitting == before)
        return QValidator::Invalid; // The line edit then undoes the change, and keeps its undo history.
    input = std::move(fitting);
    cursor = static_cast<int>(kept);
    return QValidator::Acceptable;
}

void TextLimit::CutAddedLines()
{
    if (m_cutting)
        return;
    m_length = Length();
    if (m_admitting || m_length <= m_capacity)
        return;

    QTextDocument& document = *m_lines->document();
    const int last = document.characterCount() - 1;
    const int start = std::clamp(m_addedFrom, 0, last);
    int end = std::clamp(m_addedFrom + m_addedCount, start, last);
    // The range of a change that adds lines takes in the line break after it; the added text ends at the
    // caret.
    if (const int caret = m_lines->textCursor().position(); caret >= start && caret < end)
        end = caret;
    std::size_t excess = m_length - m_capacity;
    int kept = end;
    while (excess > 0 && kept > start) {
        const bool pair = kept - 2 >= start && document.characterAt(kept - 1).isLowSurrogate() &&
                          document.characterAt(kept - 2).isHighSurrogate();
        kept -= pair ? 2 : 1;
        excess -= std::min(excess, Weight(document.characterAt(kept)));
    }
    if (kept < end) {
        // One step with the change, so that one undo takes back both.
        const QScopedValueRollback cutting(m_cutting, true);
        QTextCursor cut(&document);
        cut.joinPreviousEditBlock();
        cut.setPosition(kept);
        cut.setPosition(end, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
        cut.endEditBlock();
        m_length = Length();
    }
    m_refused();
}

bool TextLimit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_lines || event->type() != QEvent::KeyPress || m_lines->isReadOnly())
        return QObject::eventFilter(watched, event);

    // A key that adds a character which does not fit is refused before it can make a change to undo.
    const auto& key = static_cast<const QKeyEvent&>(*event);
    QString added = key.text();
    if (key.matches(QKeySequence::InsertParagraphSeparator) || key.matches(QKeySequence::InsertLineSeparator))
        added = QChar(QChar::ParagraphSeparator);
    else if (added.isEmpty() || !(added[0].isPrint() || (added[0] == u'\t' && !m_lines->tabChangesFocus())))
        return QObject::eventFilter(watched, event);

    const qsizetype first = added[0].isHighSurrogate() && added.size() > 1 ? 2 : 1;
    const std::size_t kept = m_length - std::min(m_length, Measure(m_lines->textCursor().selectedText()));
    if (kept + Measure(QStringView(added).first(first)) <= m_capacity)
        return QObject::eventFilter(watched, event);
    m_refused();
    return true;
}

} // namespace ui
