#include "desktop/client/forms/textpage.h"

#include "platform/ui/controls.h"
#include "platform/ui/layout.h"

#include <QPlainTextEdit>

KMTextPage::KMTextPage(KMDocument& document, const KSField& field, ui::Text name, Kind kind)
    : KMManageView(document)
{
    QPlainTextEdit* text = ui::TextEdit("text");
    text->setAccessibleName(name);
    if (kind == Kind::Notes)
        BindNote(text, field, name);
    else
        Bind(text, field, name);
    ui::Column{text}.AttachTo(this);
    setFocusProxy(text);
}
