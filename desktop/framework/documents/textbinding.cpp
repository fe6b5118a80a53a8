#include "desktop/framework/documents/textbinding.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/documents/fieldtext.h"
#include "desktop/framework/documents/texts.h"
#include "platform/core/text.h"
#include "platform/ui/boxnote.h"
#include "platform/ui/texts.h"
#include "records/base/layout.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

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
            .writesAtOnce = true,
            .field = field};
}

KSTextBinding::KSTextBinding(QWidget& box, KSTextValue value, std::function<void()> onTyped)
    : m_box(box), m_value(std::move(value))
{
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

    // One header serves a note until the record is stored.
    if (!isSameRecord || !(record.GetState() & RecordBit::Row))
        m_noteBegun = false;
    const bool offersNote = !m_noteBegun && BringsNoteHeader(code, m_value.note);

    if (m_value.limitFor)
        HoldTo(m_value.limitFor(record));
    NoteIfShownInPart(record);
    std::string text = m_value.read(record);
    if (isSameRecord && text == m_known && !offersNote)
        return;
    m_shownRecord = const_cast<KSRecord*>(&record);
    m_known = text;
    m_pending = false;
    if (offersNote)
        KSAppendNoteHeader(text, m_value.limit);
    Show(text);
}

void KSTextBinding::NoteTyping(KSRecord& record)
{
    m_pending = true;
    m_noteBegun = true;
    // The whole text, which a store of the record checks as Save does.
    if (m_value.writesAtOnce) {
        m_value.write(record, BoxText());
        m_known = m_value.read(record);
    }
}

bool KSTextBinding::Save(KSRecord& record)
{
    // Not pending from here on: a message takes the focus from the box, which must not bring on another.
    if (!std::exchange(m_pending, false))
        return true;
    const KSRef<KSRecord> alive = &record;
    std::string text = BoxText();
    const bool cut = KSCheckTextLength(m_value.name, text, m_value.limit + 1);
    if (cut)
        Show(text);
    if (!alive || (m_value.writesAtOnce && !cut))
        return true;

    m_pending = !m_value.write(record, text);
    if (alive && !m_pending)
        m_known = m_value.read(record);
    return !m_pending;
}

bool KSTextBinding::CannotStore(const KSRecord& record) const
{
    if (m_shownRecord != &record || m_value.limit >= LongTextLimit)
        return false;
    const std::string value = m_value.read(record);
    return value.size() > m_value.limit && core::CountCharacters(value) > m_value.limit;
}

bool KSTextBinding::Fit(KSRecord& record)
{
    m_pending = true;
    return Save(record);
}

std::string KSTextBinding::BoxText() const
{
    return ui::FromQt(m_limit->Text());
}

void KSTextBinding::Show(const std::string& text)
{
    m_showing = true;
    m_limit->SetText(ui::ToQt(text));
    if (auto* line = qobject_cast<QLineEdit*>(&m_box))
        line->setCursorPosition(0);
    else if (m_value.note != KSNoteHeader::None)
        static_cast<QPlainTextEdit&>(m_box).moveCursor(QTextCursor::End);
    m_showing = false;
}

/// Also once the user has typed in the box, until the typed text is stored.
void KSTextBinding::NoteIfShownInPart(const KSRecord& record)
{
    const auto isThisField = [&](const KSPartRead& part) {
        return part.field.IsSame(*m_value.field, record);
    };
    const bool inPart = m_value.field && std::ranges::any_of(record.PartsRead(), isThisField);
    ui::SetNoteBelow(m_box, inPart ? QString(DocumentTexts::ShownInPart) : QString());
}

void KSTextBinding::HoldTo(std::size_t limit)
{
    if (m_limit && limit == m_value.limit)
        return;
    m_value.limit = limit;
    const QString shown = m_limit ? m_limit->Text() : QString();
    m_limit.reset();
    m_limit.emplace(m_box, limit,
                    [this] { App().SetStatus(ui::Texts::HoldsAtMost(m_value.name, m_value.limit)); });
    // The line breaks that the user adds are stored as the stored texts and the note headers have them.
    m_limit->SetLineBreakLength(KSLineBreak.size());
    if (!shown.isEmpty()) {
        m_showing = true;
        m_limit->SetText(shown);
        m_showing = false;
    }
}
