#include "desktop/framework/folders/folderlistbox.h"

#include "desktop/framework/icons.h"

#include <QDir>

namespace {

constexpr int PathRole = Qt::UserRole;

QTreeWidgetItem* AddFolder(QTreeWidgetItem& parent, const QString& name, ui::Icon icon)
{
    auto* item = new QTreeWidgetItem(&parent, {name});
    item->setIcon(0, icon);
    item->setData(0, PathRole, QDir(parent.data(0, PathRole).toString()).filePath(name));
    return item;
}

} // namespace

KSFolderListBox::KSFolderListBox()
{
    setObjectName("folders");
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setIndentation(fontMetrics().height() * 3 / 4);
    if (!ChangeTo(QDir::homePath()))
        ChangeTo(QDir::rootPath());
}

QString KSFolderListBox::SelectedFolder() const
{
    return currentItem() ? currentItem()->data(0, PathRole).toString() : m_directory;
}

QString KSFolderListBox::Resolve(const QString& path) const
{
    return QDir::cleanPath(QDir(m_directory).absoluteFilePath(path));
}

bool KSFolderListBox::ChangeTo(const QString& path)
{
    const QFileInfo target(Resolve(path));
    if (!target.isDir() || !target.isExecutable())
        return false;
    m_directory = target.filePath();
    Fill();
    return true;
}

void KSFolderListBox::Fill()
{
    clear();
    QTreeWidgetItem* current = AddFolder(*invisibleRootItem(), QDir::rootPath(), Icons::ProjectOpen);
    for (const QString& name : m_directory.split('/', Qt::SkipEmptyParts))
        current = AddFolder(*current, name, Icons::ProjectOpen);
    for (const QString& name : QDir(m_directory).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        AddFolder(*current, name, Icons::Project);

    QFont bold = font();
    bold.setBold(true);
    current->setFont(0, bold);
    expandAll();
    setCurrentItem(current);
}
