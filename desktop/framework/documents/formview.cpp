#include "desktop/framework/documents/formview.h"

#include "desktop/framework/app/app.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QTimer>

KSFormView::KSFormView(KSDocument& document, KSRecordBits parts) : ui::View(document), m_parts(parts)
{
    setAcceptDrops(true);
}

void KSFormView::OnInitialUpdate()
{
    m_loaded = true;
    Reload(KSUpdate::General);
}

void KSFormView::OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint)
{
    if (sender == this || (hint && !(hint->Concerns(GetRecord()) && (hint->Flags & m_parts))))
        return;
    switch (code) {
    case KSUpdate::General:
    case KSUpdate::Refresh:
    case KSUpdate::Inserted:
    case KSUpdate::Modified:
    case KSUpdate::Fetched:
        Reload(code);
        break;
    default:
        break;
    }
}

void KSFormView::Reload(KSUpdate code)
{
    KSRecord* record = GetRecord();
    if (!record || !m_loaded)
        return;
    Load(*record, code);
    for (KSTextBinding& text : m_texts)
        text.Load(*record, code);
    for (const Choice& choice : m_choices) {
        const QString text = ui::ToQt(choice.value.read(*record));
        choice.box->setPlaceholderText(text); // A value that is no longer offered can still be read.
        choice.box->setCurrentIndex(choice.box->findText(text));
    }
}

bool KSFormView::Save()
{
    bool typed = false;
    bool accepted = true;
    for (KSTextBinding& text : m_texts) {
        if (accepted && GetRecord() && text.IsPending()) {
            accepted = text.Save(*GetRecord());
            typed = typed || accepted;
        }
    }
    if (typed && GetRecord())
        App().Broadcast({*GetRecord(), KSUpdate::Modified, RecordBit::Row}, this);
    return accepted;
}

bool KSFormView::FitTexts()
{
    bool cut = false;
    for (KSTextBinding& text : m_texts) {
        if (!GetRecord() || !text.CannotStore(*GetRecord()))
            continue;
        if (!text.Fit(*GetRecord()))
            return false;
        cut = true;
    }
    if (cut)
        AnnounceChange();
    return true;
}

void KSFormView::Bind(QWidget* box, const KSField& field, ui::Text name)
{
    Bind(box, KSValueOfField(*GetRecord(), field, name));
}

void KSFormView::BindNote(QWidget* box, const KSField& field, ui::Text name, KSNoteHeader header)
{
    KSTextValue value = KSValueOfField(*GetRecord(), field, name);
    value.note = header;
    Bind(box, std::move(value));
}

void KSFormView::Bind(QWidget* box, KSTextValue value)
{
    // The record may have been stored, from elsewhere, between the typing and a late write.
    if (!value.writesAtOnce)
        value.write = [this, write = std::move(value.write)](KSRecord& record, const std::string& text) {
            const bool written = write(record, text);
            if (written)
                SetModified(RecordBit::Row);
            return written;
        };

    m_texts.emplace_back(*box, std::move(value), [this, index = m_texts.size()] {
        if (KSRecord* record = GetRecord()) {
            std::next(m_texts.begin(), static_cast<std::ptrdiff_t>(index))->NoteTyping(*record);
            SetModified(RecordBit::Row);
        }
    });
    box->installEventFilter(this);
}

void KSFormView::BindChoice(QComboBox* box, const KSField& field, KSRecordBits parts,
                            std::function<void()> onChosen)
{
    const Choice& choice = m_choices.emplace_back(Choice{box, KSValueOfField(*GetRecord(), field, {})});
    connect(box, &QComboBox::textActivated, this,
            [this, write = choice.value.write, parts, onChosen = std::move(onChosen)](const QString& text) {
                if (!GetRecord())
                    return;
                write(*GetRecord(), ui::FromQt(text));
                if (onChosen)
                    onChosen();
                AnnounceChange(parts);
            });
}

void KSFormView::SetModified(KSRecordBits parts)
{
    GetDocument().SetRecordModified(parts);
}

void KSFormView::AnnounceChange(KSRecordBits parts)
{
    SetModified(parts);
    if (KSRecord* record = GetRecord())
        App().Broadcast({*record, KSUpdate::Modified, RecordBit::Row}, this);
}

bool KSFormView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Not for a menu or another program; and only after the click that moved the focus, which a message
        // would otherwise cut in half.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason &&
            reason != Qt::ActiveWindowFocusReason)
            QTimer::singleShot(0, this, [this] { Save(); });
    }
    return ui::View::eventFilter(watched, event);
}

void KSFormView::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void KSFormView::dragMoveEvent(QDragMoveEvent* event)
{
    const Qt::DropAction action = GetRecord() ? CanDrop(*event->mimeData()) : Qt::IgnoreAction;
    if (action != Qt::IgnoreAction)
        event->setDropAction(action);
    event->setAccepted(action != Qt::IgnoreAction);
}

void KSFormView::dropEvent(QDropEvent* event)
{
    const Qt::DropAction action = GetRecord() ? CanDrop(*event->mimeData()) : Qt::IgnoreAction;
    event->setDropAction(action);
    event->setAccepted(action != Qt::IgnoreAction && DropData(*event->mimeData()));
}
