#include "platform/ui/filedialogs.h"

#include "platform/ui/messages.h"
#include "platform/ui/text.h"

#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QMimeDatabase>

namespace ui {
namespace {

/// Icons and types as the names of files suggest them.
class ProviderByName : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return icon(Drive);
        if (info.isDir())
            return icon(Folder);
        const QMimeType type = TypeOf(info);
        return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), icon(File)));
    }

    QString type(const QFileInfo& info) const override
    {
        // Qt reads the content of nothing but a file.
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType type = TypeOf(info);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

private:
    QMimeType TypeOf(const QFileInfo& info) const
    {
        return m_types.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }

    QMimeDatabase m_types;
};

/// One for all: a list of files keeps a pointer to it.
ProviderByName& Provider()
{
    static ProviderByName provider;
    return provider;
}

} // namespace

FileDialog::FileDialog(QWidget* parent, const QString& caption, const QString& filters, const QString& start)
    // No folder yet: Qt's provider, still in place, would look at a file to start at straight away. The
    // folder listed meanwhile is gathered on another thread, and its files told apart once the dialog runs.
    : QFileDialog(parent, caption, {}, filters)
{
    setOption(DontUseNativeDialog);
    setIconProvider(&Provider());
    if (start.isEmpty())
        return;
    const QFileInfo info(start);
    if (info.isDir())
        setDirectory(info.absoluteFilePath());
    else
        selectFile(info.absoluteDir().exists() ? info.absoluteFilePath() : info.fileName());
}

std::optional<std::filesystem::path> FileDialog::Ask()
{
    const WaitCursorPause pause;
    if (exec() != Accepted || selectedFiles().isEmpty())
        return std::nullopt;
    return FromQt(selectedFiles().constFirst());
}

void TellFileTypesByName(QObject& window)
{
    for (QFileSystemModel* files : window.findChildren<QFileSystemModel*>())
        files->setIconProvider(&Provider());
}

std::optional<std::filesystem::path> AskFileToOpen(const QString& caption, const QString& filters,
                                                   const std::filesystem::path& start)
{
    FileDialog dialog(DialogParent(), caption, filters, ToQt(start.native()));
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.Ask();
}

std::optional<std::filesystem::path> AskFileToSave(const QString& caption, const QString& filters,
                                                   const std::filesystem::path& start,
                                                   std::string_view extension)
{
    FileDialog dialog(DialogParent(), caption, filters, ToQt(start.native()));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(ToQt(extension));
    return dialog.Ask();
}

std::optional<std::filesystem::path> AskFolder(const QString& caption, const std::filesystem::path& start)
{
    FileDialog dialog(DialogParent(), caption, {}, ToQt(start.native()));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return dialog.Ask();
}

} // namespace ui
