#include "platform/ui/textlimit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>

#include <algorithm>
#include <limits>
#include <optional>

namespace ui {

namespace {

/// The forms in which a line break of the lines is stored: a break that the box added is stored as
/// SetLineBreakLength says, one of CR LF as that, and any other as the one character that it was.
constexpr char16_t AddedBreak = 0;
constexpr char16_t CarriageReturnLineFeed = 1;

/// The characters that a plain text box shows as a line break in a text of its own.
bool IsShownBreak(QChar character)
{
    return character == QChar::ParagraphSeparator || character == QChar::LineSeparator;
}

std::size_t BreaksIn(QStringView text)
{
    return static_cast<std::size_t>(std::ranges::count_if(text, IsShownBreak));
}

/// How each line break that a plain text box shows for the stored text is stored, or nothing when the box
/// shows the text otherwise than a character for a character and a break for a break.
std::optional<std::vector<char16_t>> FormsOfBreaks(QStringView stored, QStringView shown)
{
    std::vector<char16_t> forms;
    qsizetype at = 0;
    for (const QChar character : shown) {
        if (at == stored.size())
            return std::nullopt;
        if (character == QChar::ParagraphSeparator && stored.sliced(at).startsWith(u"\r\n")) {
            forms.push_back(CarriageReturnLineFeed);
            at += 2;
            continue;
        }
        if (IsShownBreak(character))
            forms.push_back(stored[at].unicode());
        else if (character != stored[at])
            return std::nullopt;
        ++at;
    }
    return at == stored.size() ? std::optional(std::move(forms)) : std::nullopt;
}

/// What a line box takes of a text: each line break, CR LF included, becomes one space.
QString AsOneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& character : text) {
        if (character == u'\n' || character == u'\r' || IsShownBreak(character))
            character = u' ';
    }
    return text;
}

} // namespace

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

void LiftLengthCap(QWidget& box)
{
    if (auto* line = qobject_cast<QLineEdit*>(&box))
        line->setMaxLength(std::numeric_limits<int>::max());
}

TextLimit::TextLimit(QWidget& box, std::size_t limit, std::function<void()> refused)
    : m_line(qobject_cast<QLineEdit*>(&box)),
      m_lines(qobject_cast<QPlainTextEdit*>(&box)),
      m_limit(limit),
      m_capacity(limit),
      m_refused(std::move(refused))
{
    // A widget tells that it goes while it is a line edit no longer, before its guards are cleared.
    connect(&box, &QObject::destroyed, this, [this] {
        m_line = nullptr;
        m_lines = nullptr;
    });
    if (m_line) {
        LiftLengthCap(*m_line);
        m_formerValidator = m_line->validator();
        m_validator = new LineValidator(*this);
        m_line->setValidator(m_validator);
        m_lastLine = m_line->text();
        connect(m_line, &QLineEdit::textChanged, this, [this](const QString& text) { m_lastLine = text; });
        m_line->installEventFilter(this);
    } else {
        Q_ASSERT(m_lines);
        m_shown = BoxText();
        m_breaks.assign(BreaksIn(m_shown), AddedBreak);
        m_given = m_shown;
        m_givenBreaks = m_breaks;
        connect(m_lines->document(), &QTextDocument::contentsChange, this,
                [this](int from, int removed, int added) {
                    FollowLines(from, removed, added);
                    if (!m_cutting) {
                        m_addedFrom = from;
                        m_addedCount = added;
                    }
                });
        connect(m_lines, &QPlainTextEdit::textChanged, this, &TextLimit::CutAddedLines);
        m_lines->installEventFilter(this);
        m_lines->viewport()->installEventFilter(this); // Which gets the drops.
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
    m_given = m_shown;
    m_givenBreaks = m_breaks;
}

void TextLimit::SetText(const QString& stored)
{
    Admit([&] {
        if (m_line)
            return m_line->setText(stored);
        m_lines->setPlainText(stored);
        if (auto forms = FormsOfBreaks(stored, m_shown))
            m_breaks = std::move(*forms);
    });
}

QString TextLimit::Text() const
{
    if (!m_lines)
        return BoxText();
    QString text;
    text.reserve(m_shown.size() + static_cast<qsizetype>(m_breaks.size()));
    auto form = m_breaks.begin();
    for (const QChar character : m_shown) {
        if (!IsShownBreak(character))
            text += character;
        else if (const char16_t stored = *form++; stored == AddedBreak)
            text += m_lineBreak == 2 ? QStringView(u"\r\n") : QStringView(u"\n");
        else if (stored == CarriageReturnLineFeed)
            text += QStringView(u"\r\n");
        else
            text += QChar(stored);
    }
    return text;
}

std::size_t TextLimit::Length() const
{
    return m_lines ? StoredLength(0, m_shown.size()) : Measure(BoxText());
}

std::size_t TextLimit::Measure(QStringView text) const
{
    std::size_t length = 0;
    for (qsizetype at = 0; at < text.size(); at += UnitAt(text, at))
        length += Weight(text[at]);
    return length;
}

QString TextLimit::BoxText() const
{
    if (m_line)
        return m_line->text();
    return m_lines ? m_lines->document()->toRawText() : QString();
}

bool TextLimit::BreaksLine(QChar character) const
{
    // As a plain text box takes them from a text that it is given.
    return m_lines && (IsShownBreak(character) || character == u'\n' || character == u'\r' ||
                       character == QChar(0xFDD0) || character == QChar(0xFDD1));
}

qsizetype TextLimit::UnitAt(QStringView text, qsizetype at) const
{
    const bool pair =
        at + 1 < text.size() && ((text[at].isHighSurrogate() && text[at + 1].isLowSurrogate()) ||
                                 (m_lines && text[at] == u'\r' && text[at + 1] == u'\n'));
    return pair ? 2 : 1;
}

std::size_t TextLimit::Weight(QChar character) const
{
    return BreaksLine(character) ? m_lineBreak : 1;
}

std::size_t TextLimit::StoredLength(qsizetype from, qsizetype to) const
{
    from = std::clamp<qsizetype>(from, 0, m_shown.size());
    to = std::clamp<qsizetype>(to, from, m_shown.size());
    auto form = m_breaks.begin() + static_cast<std::ptrdiff_t>(BreaksIn(QStringView(m_shown).first(from)));
    std::size_t length = 0;
    for (qsizetype at = from; at < to; at += UnitAt(m_shown, at)) {
        if (!IsShownBreak(m_shown[at]))
            ++length;
        else if (const char16_t stored = *form++; stored == AddedBreak)
            length += m_lineBreak;
        else
            length += stored == CarriageReturnLineFeed ? 2 : 1;
    }
    return length;
}

QString TextLimit::Fitting(QStringView added, std::size_t room) const
{
    qsizetype kept = 0;
    for (std::size_t used = 0; kept < added.size(); kept += UnitAt(added, kept)) {
        used += Weight(added[kept]);
        if (used > room)
            break;
    }
    return added.first(kept).toString();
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

void TextLimit::PasteIntoLine(const QString& text)
{
    const QString added = AsOneLine(text);
    const std::size_t kept = Length() - std::min(Length(), Measure(m_line->selectedText()));
    const QString fitting = Fitting(added, m_capacity - std::min(m_capacity, kept));
    if (fitting.size() < added.size())
        m_refused();
    if (fitting.isEmpty())
        return;

    // The line box ends a step of its undo history only where its cursor moves, and a paste is one step.
    const auto endStep = [this] {
        const int at = m_line->cursorPosition();
        m_line->setCursorPosition(at > 0 ? at - 1 : at + 1);
        m_line->setCursorPosition(at);
    };
    if (!m_line->hasSelectedText())
        endStep();
    m_line->insert(fitting);
    endStep();
}

void TextLimit::FollowLines(int from, int removed, int added)
{
    const QString shown = BoxText();
    const QStringView before(m_shown);
    const QStringView after(shown);

    // The range of the change may take in the end of the last line, which the text lacks.
    qsizetype start = std::clamp<qsizetype>(from, 0, std::min(before.size(), after.size()));
    qsizetype beforeEnd = std::clamp<qsizetype>(qsizetype(from) + removed, start, before.size());
    qsizetype afterEnd = std::clamp<qsizetype>(qsizetype(from) + added, start, after.size());
    if (before.first(start) != after.first(start) || before.sliced(beforeEnd) != after.sliced(afterEnd)) {
        start = 0;
        beforeEnd = before.size();
        afterEnd = after.size();
    }
    // What the two texts share at either end of the range stays; a change of format alone shares all of it.
    while (start < beforeEnd && start < afterEnd && before[start] == after[start])
        ++start;
    while (beforeEnd > start && afterEnd > start && before[beforeEnd - 1] == after[afterEnd - 1]) {
        --beforeEnd;
        --afterEnd;
    }

    const auto first = m_breaks.begin() + static_cast<std::ptrdiff_t>(BreaksIn(before.first(start)));
    const auto gone = static_cast<std::ptrdiff_t>(BreaksIn(before.sliced(start, beforeEnd - start)));
    m_breaks.insert(m_breaks.erase(first, first + gone), BreaksIn(after.sliced(start, afterEnd - start)),
                    AddedBreak);
    m_shown = shown;
    // An undo back to the text that the program gave finds its breaks again.
    if (m_shown == m_given)
        m_breaks = m_givenBreaks;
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

bool TextLimit::RefuseKey(const QKeyEvent& key)
{
    // A key that adds a character which does not fit is refused before it can make a change to undo.
    QString added = key.text();
    if (key.matches(QKeySequence::InsertParagraphSeparator) || key.matches(QKeySequence::InsertLineSeparator))
        added = QChar(QChar::ParagraphSeparator);
    else if (added.isEmpty() || !(added[0].isPrint() || (added[0] == u'\t' && !m_lines->tabChangesFocus())))
        return false;

    const QTextCursor cursor = m_lines->textCursor();
    const std::size_t replaced = StoredLength(cursor.selectionStart(), cursor.selectionEnd());
    const std::size_t kept = m_length - std::min(m_length, replaced);
    if (kept + Weight(added[0]) <= m_capacity)
        return false;
    m_refused();
    return true;
}

bool TextLimit::FilterDrag(QObject& target, QDropEvent& event)
{
    const QMimeData* data = event.mimeData();
    const QObject* source = event.source();
    const bool moveWithin =
        event.dropAction() == Qt::MoveAction && source &&
        (source == m_line || source == m_lines || (m_lines && source == m_lines->viewport()));
    if (moveWithin || !data || !data->hasText())
        return false;

    const QString offered = data->text();
    const QString added = m_line ? AsOneLine(offered) : offered;
    const std::size_t length = m_line ? Length() : m_length;
    const QString fitting = Fitting(added, m_capacity - std::min(m_capacity, length));
    const bool cut = fitting.size() < added.size();
    if (fitting.isEmpty() && cut) {
        // Refused, so that the source keeps what was dragged.
        if (event.type() == QEvent::DragEnter)
            m_refused();
        event.setDropAction(Qt::IgnoreAction);
        event.ignore();
        return true;
    }
    const bool dropped = event.type() == QEvent::Drop;
    if (!cut && (!dropped || added == offered))
        return false;

    // The box takes the drop as it would; a cut one is a copy, so that its source keeps what was left out.
    const QScopedValueRollback forwarding(m_forwarding, true);
    if (m_line && dropped) {
        QMimeData taken;
        taken.setText(fitting);
        QDropEvent forwarded(event.position(), event.possibleActions(), &taken, event.buttons(),
                             event.modifiers());
        QCoreApplication::sendEvent(&target, &forwarded);
        event.setDropAction(forwarded.dropAction());
        event.setAccepted(forwarded.isAccepted());
        if (cut)
            m_refused();
    } else {
        QCoreApplication::sendEvent(&target, &event);
    }
    if (cut && event.isAccepted())
        event.setDropAction(Qt::CopyAction);
    return true;
}

bool TextLimit::ShowLineMenu(const QPoint& place)
{
    QMenu* menu = m_line->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        // The menu's Paste does what the paste key does.
        if (disconnect(action, SIGNAL(triggered()), m_line, SLOT(paste())))
            connect(action, &QAction::triggered, this,
                    [this] { PasteIntoLine(QGuiApplication::clipboard()->text()); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(place);
    return true;
}

bool TextLimit::eventFilter(QObject* watched, QEvent* event)
{
    const bool writable = m_line ? !m_line->isReadOnly() : m_lines && !m_lines->isReadOnly();
    if (!writable || m_forwarding)
        return QObject::eventFilter(watched, event);

    QClipboard& clipboard = *QGuiApplication::clipboard();
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (m_line && key.matches(QKeySequence::Paste)) {
            PasteIntoLine(clipboard.text());
            return true;
        }
        if (watched == m_lines)
            return RefuseKey(key);
        break;
    }
    case QEvent::InputMethod:
        if (auto& input = static_cast<QInputMethodEvent&>(*event);
            m_line && !input.commitString().isEmpty()) {
            const QString added = AsOneLine(input.commitString());
            const std::size_t kept = Length() - std::min(Length(), Measure(m_line->selectedText()));
            const QString fitting = Fitting(added, m_capacity - std::min(m_capacity, kept));
            if (fitting.size() < added.size())
                m_refused();
            input.setCommitString(fitting, input.replacementStart(), input.replacementLength());
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return FilterDrag(*watched, static_cast<QDropEvent&>(*event));
    case QEvent::ContextMenu:
        if (m_line && m_line->contextMenuPolicy() == Qt::DefaultContextMenu)
            return ShowLineMenu(static_cast<const QContextMenuEvent&>(*event).globalPos());
        break;
    case QEvent::MouseButtonRelease:
        // The selection of the X Window System, which a click of the middle button pastes.
        if (m_line && static_cast<const QMouseEvent&>(*event).button() == Qt::MiddleButton &&
            clipboard.supportsSelection()) {
            m_line->deselect();
            PasteIntoLine(clipboard.text(QClipboard::Selection));
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Paste(QWidget& box)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::StandardKey::Paste);
    if (keys.isEmpty())
        return;
    QKeyEvent press(QEvent::KeyPress, keys.front()[0].key(), keys.front()[0].keyboardModifiers());
    QCoreApplication::sendEvent(&box, &press);
}

} // namespace ui
