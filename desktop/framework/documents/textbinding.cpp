#include "desktop/framework/documents/textbinding.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/documents/fieldtext.h"
#include "platform/core/text.h"
#include "platform/ui/limitnote.h"
#include "platform/ui/texts.h"
#include "records/base/layout.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <cstring>

namespace {

/// Null for a field that is no text.
const std::string* TextIn(const KSRecord& record, const KSField& field)
{
    return field.Inspect(record, []<class Value>(const Value& value) -> const std::string* {
        if constexpr (std::is_same_v<Value, std::string>)
            return &value;
        return nullptr;
    });
}

std::size_t LimitOf(const KSRecord& record, const KSField& field)
{
    for (const KSFieldInfo& info : record.Layout().fields) {
        if (info.limit != NoLimit && TextIn(record, info.field) == TextIn(record, field))
            return info.limit;
    }
    return LongTextLimit;
}

bool BringsNoteHeader(KSUpdate code, KSNoteHeader header)
{
    if (code == KSUpdate::General)
        return header != KSNoteHeader::None;
    return code == KSUpdate::Modified && header == KSNoteHeader::OnOpeningAndStoring;
}

} // namespace

KSTextValue KSValueOfField(const KSRecord& record, const KSField& field, ui::Text name)
{
    const auto write = [field](KSRecord& target, const std::string& text) {
        field.Modify(target, [&]<class Value>(Value& value) {
            if constexpr (std::is_same_v<Value, std::string>)
                value = text;
        });
        return true;
    };
    return {.name = name,
            .limit = LimitOf(record, field),
            .read = [field](const KSRecord& source) { return *TextIn(source, field); },
            .write = write,
            .writesAtOnce = true};
}

KSTextBinding::KSTextBinding(QWidget& box, KSTextValue value, std::function<void()> onTyped)
    : m_box(box), m_value(std::move(value))
{
    ui::LiftLengthCap(box);
    HoldTo(m_value.limit);
    const auto changed = [this, onTyped = std::move(onTyped)] {
        if (!m_showing)
            onTyped();
    };
    if (auto* line = qobject_cast<QLineEdit*>(&box))
        QObject::connect(line, &QLineEdit::textChanged, line, changed);
    else
        QObject::connect(&dynamic_cast<QPlainTextEdit&>(box), &QPlainTextEdit::textChanged, &box, changed);
}

void KSTextBinding::Load(const KSRecord& record, KSUpdate code)
{
    const bool isSameRecord = m_shownRecord == &record;
    if (isSameRecord && m_pending && !m_value.writesAtOnce)
        return;
    if (m_value.limitFor)
        HoldTo(m_value.limitFor(record));

    // One header serves a note until the record is stored.
    if (!isSameRecord || !(record.GetState() & RecordBit::Row))
        m_noteBegun = false;
    const bool offersNote = !m_noteBegun && BringsNoteHeader(code, m_value.note);

    std::string text = m_value.read(record);
    if (isSameRecord && text == m_known && !offersNote)
        return;
    m_shownRecord = const_cast<KSRecord*>(&record);
    Know(text);
    m_pending = false;
    if (offersNote)
        KSAppendNoteHeader(text, m_value.limit);
    Show(text);
}

void KSTextBinding::NoteTyping(KSRecord& record)
{
    m_pending = true;
    m_noteBegun = true;
    if (m_value.writesAtOnce) {
        m_value.write(record, std::string(core::LeftCharacters(BoxText(), m_value.limit)));
        Know(m_value.read(record));
    }
}

bool KSTextBinding::Save(KSRecord& record)
{
    // Not pending from here on: a message takes the focus from the box, which must not bring on another.
    if (!std::exchange(m_pending, false))
        return true;
    const KSRef<KSRecord> alive = &record;
    std::string text = BoxText();
    if (KSCheckTextLength(m_value.name, text, m_value.limit + 1))
        Show(text);
    if (!alive || m_value.writesAtOnce)
        return true;

    m_pending = !m_value.write(record, text);
    if (alive && !m_pending)
        Know(m_value.read(record));
    return !m_pending;
}

std::string KSTextBinding::BoxText() const
{
    if (const auto* line = qobject_cast<QLineEdit*>(&m_box))
        return ui::FromQt(line->text());

    // The raw text keeps no-break spaces.
    const QString lineEnd = LineEnd();
    QString text = static_cast<QPlainTextEdit&>(m_box).document()->toRawText();
    return ui::FromQt(
        text.replace(QChar::ParagraphSeparator, lineEnd).replace(QChar::LineSeparator, lineEnd));
}

void KSTextBinding::Know(std::string value)
{
    m_known = std::move(value);
    m_limit->SetLineBreakLength(std::strlen(LineEnd()));
}

const char* KSTextBinding::LineEnd() const
{
    // A value that came with CR LF line ends goes on having them.
    return m_known.find("\r\n") == std::string::npos ? "\n" : "\r\n";
}

void KSTextBinding::Show(const std::string& text)
{
    m_showing = true;
    m_limit->Admit([&] {
        if (auto* line = qobject_cast<QLineEdit*>(&m_box)) {
            line->setText(ui::ToQt(text));
            line->setCursorPosition(0);
        } else {
            auto& lines = static_cast<QPlainTextEdit&>(m_box);
            lines.setPlainText(ui::ToQt(text));
            if (m_value.note != KSNoteHeader::None)
                lines.moveCursor(QTextCursor::End);
        }
    });
    m_showing = false;
}

void KSTextBinding::HoldTo(std::size_t limit)
{
    if (m_limit && limit == m_value.limit)
        return;
    m_value.limit = limit;
    m_limit.reset();
    m_limit.emplace(m_box, limit,
                    [this] { App().SetStatus(ui::Texts::HoldsAtMost(m_value.name, m_value.limit)); });
    m_limit->SetLineBreakLength(std::strlen(LineEnd()));
}
