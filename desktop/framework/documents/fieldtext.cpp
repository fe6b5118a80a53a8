#include "desktop/framework/documents/fieldtext.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/documents/texts.h"
#include "platform/core/text.h"
#include "platform/ui/messages.h"
#include "records/util/datetime.h"

bool KSCheckTextLength(ui::Text fieldName, std::string& text, std::size_t limit)
{
    const std::size_t length = core::CountCharacters(text);
    if (length < limit)
        return false;
    text.resize(core::LeftWholeLineBreaks(text, limit - 1).size());
    ui::ShowError(DocumentTexts::Truncated(fieldName, length, core::CountCharacters(text)));
    return true;
}

bool KSAppendNoteHeader(std::string& text, std::size_t limit)
{
    std::string noted = text;
    if (!noted.empty()) {
        noted.erase(noted.find_last_not_of(" \t\r\n\f\v") + 1);
        noted.append(KSLineBreak).append(KSLineBreak);
    }
    const std::string now = KSDateTime::FormatTime(KSDateTime::Now());
    noted.append(ui::FromQt(DocumentTexts::NoteHeader(App().Session().UserID(), now))).append(KSLineBreak);
    if (core::CountCharacters(noted) > limit)
        return false;
    text = std::move(noted);
    return true;
}
