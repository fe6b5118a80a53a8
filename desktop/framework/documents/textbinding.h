// Keeps one text box and one value of a record in step.
#pragma once

#include "desktop/framework/hints/updatehint.h"
#include "platform/ui/text.h"
#include "platform/ui/textlimit.h"
#include "records/base/layout.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

/// When a running log offers a note header, which reaches the record only if the user types.
enum class KSNoteHeader {
    None,
    OnOpening,           ///< When the box first shows the record.
    OnOpeningAndStoring, ///< Also after each store, for the next note.
};

/// How a text box reaches its value.
struct KSTextValue {
    ui::Text name;     ///< For the message about a text that is too long.
    std::size_t limit; ///< The most characters that are stored, and that the box takes.
    std::function<std::string(const KSRecord&)> read;

    /// False, after a message of its own, refuses the text.
    std::function<bool(KSRecord&, const std::string&)> write;

    /// Whether `write` runs at every key, and not only when the box is left. It may then ask and refuse
    /// nothing. It is given the whole text, longer than the limit too: Save cuts it, and every store of the
    /// record saves the record's views first.
    bool writesAtOnce = false;

    KSNoteHeader note = KSNoteHeader::None;

    /// For a limit that depends on the record, such as the room that a path leaves: asked each time the box
    /// shows it, in the place of `limit`.
    std::function<std::size_t(const KSRecord&)> limitFor;

    /// For a value that is a field of the record: the box says so when the field holds only a part of the
    /// stored text (KSPartRead).
    std::optional<KSField> field;
};

/// A text field of the record's class, with the limit that the class gives it. It is written at once, so
/// whoever stores the record, from whichever window, stores what has been typed.
KSTextValue KSValueOfField(const KSRecord& record, const KSField& field, ui::Text name);

class KSTextBinding {
public:
    /// The box is a QLineEdit or a QPlainTextEdit. `onTyped` runs after each change that the user makes.
    ///
    /// The box takes no more than the limit, and the status bar says so as the user tries to add more. A
    /// value that is longer already is shown whole; the box then takes no more than that, and Save cuts it.
    /// What the user leaves alone is stored as it was read, line breaks included.
    KSTextBinding(QWidget& box, KSTextValue value, std::function<void()> onTyped);

    /// Shows the value. A box whose value has not changed is left alone, with its caret and what was typed.
    void Load(const KSRecord& record, KSUpdate code);

    void NoteTyping(KSRecord& record);
    bool IsPending() const { return m_pending; }

    /// Checks the length of what was typed and writes it. False when it is refused.
    bool Save(KSRecord& record);

    /// Whether the value, typed or not, is longer than its column stores. A box of LongTextLimit stands for a
    /// column that stores more.
    bool CannotStore(const KSRecord& record) const;

    /// Cuts a value that the column cannot store as Save cuts a typed one, after the same message, and
    /// writes it. False when it is refused.
    bool Fit(KSRecord& record);

private:
    std::string BoxText() const;
    void Show(const std::string& text);
    void HoldTo(std::size_t limit);
    void NoteIfShownInPart(const KSRecord& record);

    QWidget& m_box;
    KSTextValue m_value;
    std::optional<ui::TextLimit> m_limit; ///< Made anew when the limit changes.
    KSRef<KSRecord> m_shownRecord;
    std::string m_known; ///< The value when it was last read or written.
    bool m_pending = false;
    bool m_noteBegun = false;
    bool m_showing = false;
};
