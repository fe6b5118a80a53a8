#include "platform/ui/filechoice.h"

#include "platform/core/fileguard.h"
#include "platform/ui/messages.h"
#include "platform/ui/text.h"

namespace ui {

using std::filesystem::path;

bool MayOpen(const path& path)
{
    const core::FileRefusal refusal = core::RefusalFor(path);
    if (refusal == core::FileRefusal::None)
        return true;
    ShowError(ToQt(core::RefusalText(refusal, path)));
    return false;
}

std::optional<path> AskUntilPermitted(const path& start,
                                      const std::function<std::optional<path>(const path&)>& ask)
{
    for (path from = start;;) {
        std::optional<path> file = ask(from);
        if (!file || MayOpen(*file))
            return file;
        from = file->parent_path();
    }
}

std::optional<path> AskFileToRead(std::string_view kind, const QString& caption, const QString& filters,
                                  const path& start)
{
    return AskUntilPermitted(start,
                             [&](const path& from) { return AskFileToOpen(kind, caption, filters, from); });
}

std::optional<path> AskFileToWrite(std::string_view kind, const QString& caption, const QString& filters,
                                   const path& start, std::string_view extension, Extension rule)
{
    return AskUntilPermitted(start, [&](const path& from) {
        return AskFileToSave(kind, caption, filters, from, extension, rule);
    });
}

} // namespace ui
