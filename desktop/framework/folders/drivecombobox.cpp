#include "desktop/framework/folders/drivecombobox.h"

#include "desktop/framework/folders/texts.h"
#include "desktop/framework/icons.h"
#include "platform/ui/messages.h"

#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStorageInfo>

#include <algorithm>
#include <array>
#include <map>

namespace {

bool IsWithin(const QString& path, const QString& directory)
{
    return directory == QDir::rootPath() || path == directory || path.startsWith(directory + '/');
}

/// The kernel's own file systems, and files that are mounted singly, are no places for a user's folders.
bool HoldsFolders(const QString& mountPoint)
{
    const bool ofKernel = std::ranges::any_of(std::array{"/dev", "/proc", "/sys"},
                                              [&](const char* root) { return IsWithin(mountPoint, root); });
    return !ofKernel && QFileInfo(mountPoint).isDir();
}

/// The volume's label, or the name of a share on the network.
QString LabelOf(const QStorageInfo& volume)
{
    const QString device = QString::fromLocal8Bit(volume.device());
    return device.startsWith("//") || device.contains(":/") ? device : volume.name();
}

bool ReadOrGiveUp(const QString& mountPoint)
{
    while (!QDir(mountPoint).isReadable()) {
        QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                        Texts::CannotReadDrive(mountPoint), QMessageBox::Retry | QMessageBox::Cancel,
                        ui::DialogParent());
        box.setTextFormat(Qt::PlainText);
        ui::FitLongWords(box);
        if (box.exec() != QMessageBox::Retry)
            return false;
    }
    return true;
}

} // namespace

KSDriveComboBox::KSDriveComboBox(std::function<void(const QString&)> onChosen)
{
    setObjectName("drives");
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    FillDrives();
    connect(this, &QComboBox::activated, this, [this, onChosen = std::move(onChosen)](int index) {
        const QString mountPoint = itemData(index).toString();
        if (ReadOrGiveUp(mountPoint))
            onChosen(mountPoint);
        else
            setCurrentIndex(m_current);
    });
}

void KSDriveComboBox::FillDrives()
{
    std::map<QString, QString> labels{{QDir::rootPath(), {}}};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (HoldsFolders(volume.rootPath()))
            labels[volume.rootPath()] = LabelOf(volume);
    }
    clear();
    for (const auto& [mountPoint, label] : labels)
        addItem(Icons::Drive, label.isEmpty() ? mountPoint : mountPoint + " (" + label + ')', mountPoint);
}

void KSDriveComboBox::SelectCurrentDrive(const QString& directory)
{
    // The entries are sorted, so the last one that holds the directory is the innermost.
    for (int index = 0; index < count(); ++index) {
        if (IsWithin(directory, itemData(index).toString()))
            m_current = index;
    }
    setCurrentIndex(m_current);
}
