#include "platform/ui/filedialogs.h"

#include "platform/ui/messages.h"
#include "platform/ui/profile.h"
#include "platform/ui/text.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMimeDatabase>

namespace ui {
namespace {

/// The section of the profile that holds, for each kind of file, the folder that one was last chosen from.
constexpr std::string_view LastFolders = "LastFolders";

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

FileDialog::FileDialog(QWidget* parent, std::string_view kind, const QString& caption, const QString& filters,
                       const QString& start)
    // No folder yet: Qt's provider, still in place, would look at a file to start at straight away. The
    // folder listed meanwhile is gathered on another thread, and its files told apart once the dialog runs.
    : QFileDialog(parent, caption, {}, filters), m_kind(kind)
{
    setOption(DontUseNativeDialog);
    setIconProvider(&Provider());
    // A relative start would be taken in the working folder.
    const QFileInfo info(start);
    const bool named = !start.isEmpty() && info.isAbsolute();
    if (named && info.isDir()) {
        setDirectory(info.absoluteFilePath());
    } else if (named && info.absoluteDir().exists()) {
        selectFile(info.absoluteFilePath());
    } else {
        setDirectory(ToQt(LastFolder(kind).native()));
        if (const QString name = info.fileName(); !name.isEmpty())
            selectFile(name);
    }
}

void FileDialog::SetExtension(std::string_view extension, Extension rule)
{
    setDefaultSuffix(ToQt(extension));
    m_extensionRule = rule;
}

std::optional<std::filesystem::path> FileDialog::Ask()
{
    const WaitCursorPause pause;
    if (exec() != Accepted || selectedFiles().isEmpty())
        return std::nullopt;
    const QFileInfo chosen(selectedFiles().constFirst());
    const QString folder = fileMode() == Directory ? chosen.absoluteFilePath() : chosen.absolutePath();
    Profile(LastFolders).Set(m_kind, FromQt(folder));
    return FromQt(chosen.filePath());
}

std::filesystem::path FileDialog::LastFolder(std::string_view kind)
{
    const std::filesystem::path folder = Profile(LastFolders).GetText(kind);
    std::error_code ignored;
    if (folder.is_absolute() && std::filesystem::is_directory(folder, ignored))
        return folder;
    return FromQt(QDir::homePath());
}

void FileDialog::accept()
{
    // Qt gives the default suffix only to a name without a dot.
    auto* name = findChild<QLineEdit*>("fileNameEdit");
    const QStringList files = selectedFiles();
    if (m_extensionRule == Extension::Always && acceptMode() == AcceptSave && !defaultSuffix().isEmpty() &&
        name && !files.isEmpty()) {
        const QFileInfo file(files.constFirst());
        if (!file.isDir() && file.suffix().compare(defaultSuffix(), Qt::CaseInsensitive) != 0) {
            QString path = file.absoluteFilePath();
            if (path.endsWith('.'))
                path.chop(1);
            name->setText(path + '.' + defaultSuffix());
        }
    }
    QFileDialog::accept();
}

void TellFileTypesByName(QObject& window)
{
    for (QFileSystemModel* files : window.findChildren<QFileSystemModel*>())
        files->setIconProvider(&Provider());
}

std::optional<std::filesystem::path> AskFileToOpen(std::string_view kind, const QString& caption,
                                                   const QString& filters, const std::filesystem::path& start)
{
    FileDialog dialog(DialogParent(), kind, caption, filters, ToQt(start.native()));
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.Ask();
}

std::optional<std::filesystem::path> AskFileToSave(std::string_view kind, const QString& caption,
                                                   const QString& filters, const std::filesystem::path& start,
                                                   std::string_view extension, Extension rule)
{
    FileDialog dialog(DialogParent(), kind, caption, filters, ToQt(start.native()));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.SetExtension(extension, rule);
    return dialog.Ask();
}

std::optional<std::filesystem::path> AskFolder(std::string_view kind, const QString& caption,
                                               const std::filesystem::path& start)
{
    FileDialog dialog(DialogParent(), kind, caption, {}, ToQt(start.native()));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return dialog.Ask();
}

} // namespace ui
