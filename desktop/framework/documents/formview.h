// The base of every form that shows a document's record.
#pragma once

#include "desktop/framework/documents/document.h"
#include "desktop/framework/documents/textbinding.h"
#include "records/base/layout.h"

#include <list>

class QComboBox;
class QMimeData;

/// A form makes its controls, binds them and lays them out:
///
///     Bind(m_city, &KSContact::City, Texts::ContactCity);
///     BindChoice(m_type, &KSContact::ContactType);
///     ui::Form{{"&City:", m_city}, {"&Type:", m_type}}.AttachTo(this);
///
/// Bound controls follow the record, and mark it as changed when the user changes them, never when they are
/// filled. Whatever else a form shows, it fills in Load.
class KSFormView : public ui::View, public KSUpdateListener {
public:
    /// The form hears the hints about its record that carry one of `parts`.
    explicit KSFormView(KSDocument& document, KSRecordBits parts = RecordBit::Row);

    KSDocument& GetDocument() const { return static_cast<KSDocument&>(ui::View::GetDocument()); }

    /// Null once the document has closed; never while the form is being made.
    KSRecord* GetRecord() const { return GetDocument().GetRecord(); }

    void OnInitialUpdate() override;
    void OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint) override;
    bool Save() override;

    /// Before a store: cuts each value that its column cannot store, typed or not, after the message that
    /// Save gives. False when one is refused.
    bool FitTexts();

protected:
    /// Fills the controls that are not bound, and the items of those that are. Lists of choices need filling
    /// only for KSUpdate::General and KSUpdate::Refresh.
    virtual void Load(KSRecord& /*record*/, KSUpdate /*code*/) {}

    /// Load, then the bound controls.
    void Reload(KSUpdate code);

    /// The box is a QLineEdit or a QPlainTextEdit; `name` is for the message about a text that is too long.
    void Bind(QWidget* box, const KSField& field, ui::Text name);
    void BindNote(QWidget* box, const KSField& field, ui::Text name,
                  KSNoteHeader header = KSNoteHeader::OnOpeningAndStoring);
    void Bind(QWidget* box, KSTextValue value);

    /// The item whose text is the field's is selected, or none. Choosing one stores its text, runs `onChosen`
    /// and announces a change of `parts`.
    void BindChoice(QComboBox* box, const KSField& field, KSRecordBits parts = RecordBit::Row,
                    std::function<void()> onChosen = {});

    /// The user has changed those parts of the record.
    virtual void SetModified(KSRecordBits parts);

    /// SetModified, and tells every other view and window that the record's own fields have changed.
    void AnnounceChange(KSRecordBits parts = RecordBit::Row);

    /// What dropping this on the form would mean, and doing it. A plain form accepts nothing.
    virtual Qt::DropAction CanDrop(const QMimeData& /*data*/) const { return Qt::IgnoreAction; }
    virtual bool DropData(const QMimeData& /*data*/) { return false; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Choice {
        QComboBox* box;
        KSTextValue value;
    };

    KSRecordBits m_parts;
    std::list<KSTextBinding> m_texts;
    std::vector<Choice> m_choices;
    bool m_loaded = false;
};
