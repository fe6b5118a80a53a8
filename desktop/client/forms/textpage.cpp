#include "desktop/client/forms/textpage.h"

#include "platform/ui/controls.h"
#include "platform/ui/layout.h"

#include <QPlainTextEdit>

KMTextPage::KMTextPage(KMDocument& document, const KSField& field, ui::Text name, Kind kind)
    : KMManageView(document)
{
    QPlainTextEdit* text = ui::TextEdit("text");
    text->setAccessibleName(name);
    if (kind == Kind::Plain)
        Bind(text, field, name);
    else
        BindNote(text, field, name,
                 kind == Kind::Notes ? KSNoteHeader::OnOpeningAndStoring : KSNoteHeader::OnOpening);
    ui::Column{text}.AttachTo(this);
    setFocusProxy(text);
}
