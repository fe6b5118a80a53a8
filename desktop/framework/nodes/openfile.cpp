#include "desktop/framework/nodes/openfile.h"

#include "desktop/errors/errordisplay.h"
#include "platform/ui/filechoice.h"
#include "platform/ui/messages.h"
#include "platform/ui/text.h"
#include "platform/ui/unasked.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

namespace {

constexpr ui::Text IsAProgram = "The file '%1' is a program and will not be opened.";

/// What desktops start, rather than show, even when it lacks the permission to be executed.
constexpr const char* ProgramTypes[] = {
    "application/x-desktop",
    "application/x-executable",
    "application/x-pie-executable",
    "application/x-sharedlib",
    "application/vnd.appimage",
    "application/x-ms-dos-executable",
    "application/x-java-archive",
    "application/x-msi",
    "application/vnd.microsoft.portable-executable",
    "application/x-java-jnlp-file",
};

bool IsProgram(const QFileInfo& file)
{
    // Desktops differ in whether they trust the name or the content. Scripts count as kinds of executable, so
    // inheritance must not be followed.
    const QMimeDatabase types;
    const auto isProgram = [&](QMimeDatabase::MatchMode mode) {
        const QString type = types.mimeTypeForFile(file, mode).name();
        return std::ranges::any_of(ProgramTypes, [&](const char* program) { return type == program; });
    };
    return isProgram(QMimeDatabase::MatchExtension) || isProgram(QMimeDatabase::MatchContent);
}

/// The path of a copy that can only be read, or nothing.
QString ReadOnlyCopy(const QFileInfo& file)
{
    const QDir cache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    cache.mkpath(".");
    QTemporaryDir folder(cache.filePath("view-XXXXXX"));
    const QString copy = folder.filePath(file.fileName());
    if (!folder.isValid() || !QFile::copy(file.filePath(), copy) ||
        !QFile::setPermissions(copy, QFile::ReadOwner))
        return {};
    folder.setAutoRemove(false);
    return copy;
}

bool StartViewer(const QString& path)
{
    // The opener may last as long as the viewer does, so its verdict cannot be waited for.
    auto* opener = new QProcess(qApp);
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener, [opener](int code, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && code != 0)
            ui::ShowUnasked(*qApp, [] { DisplayErrorMessage(KSOpenResult::NoAssociation); });
        opener->deleteLater();
    });
    opener->start("xdg-open", {path});
    if (opener->waitForStarted())
        return true;
    opener->deleteLater();
    return DisplayErrorMessage(KSOpenResult::NoAssociation);
}

} // namespace

bool KSOpenFile(const std::filesystem::path& file)
{
    // Before anything looks into the file: learning its type means opening it.
    if (!ui::MayOpen(file))
        return false;
    // An absolute path can be taken neither for an option nor for an address.
    const QFileInfo info(file);
    const QString path = info.absoluteFilePath();
    if (!info.isFile() || !info.isReadable())
        return DisplayErrorMessage(KSOpenResult::FileNotFound);
    if (IsProgram(info)) {
        ui::ShowError(IsAProgram(info.fileName()));
        return false;
    }
    const QString shown = info.isExecutable() ? ReadOnlyCopy(info) : path;
    return shown.isEmpty() ? DisplayErrorMessage(KSOpenResult::FileNotFound) : StartViewer(shown);
}
