#include "platform/ui/filedialogs.h"

#include "platform/ui/messages.h"
#include "platform/ui/text.h"

#include <QFileDialog>

namespace ui {
namespace {

std::optional<std::filesystem::path> Run(QFileDialog& dialog)
{
    const WaitCursorPause pause;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FromQt(dialog.selectedFiles().constFirst());
}

} // namespace

std::optional<std::filesystem::path> AskFileToOpen(const QString& caption, const QString& filters,
                                                   const std::filesystem::path& start)
{
    QFileDialog dialog(DialogParent(), caption, ToQt(start.native()), filters);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog);
}

std::optional<std::filesystem::path> AskFileToSave(const QString& caption, const QString& filters,
                                                   const std::filesystem::path& start,
                                                   std::string_view extension)
{
    QFileDialog dialog(DialogParent(), caption, ToQt(start.native()), filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(ToQt(extension));
    return Run(dialog);
}

} // namespace ui
