#include "desktop/framework/folders/changefolderdialog.h"

#include "desktop/framework/folders/drivecombobox.h"
#include "desktop/framework/folders/folderlistbox.h"
#include "desktop/framework/folders/texts.h"
#include "platform/core/paths.h"
#include "platform/ui/controls.h"
#include "platform/ui/messages.h"

#include <QAbstractButton>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

KSChangeFolderDialog::KSChangeFolderDialog(const QString& caption, const QString& path, QWidget* parent)
    : Dialog("changeFolder", caption, parent),
      m_path(ui::LineEdit("path")),
      m_folders(new KSFolderListBox),
      m_drives(new KSDriveComboBox([this](const QString& mountPoint) { ChangeTo(mountPoint); })),
      m_found(ui::Label("found"))
{
    SetContent(ui::Column{ui::Form{{"&Folder:", m_path}}, ui::Grow(m_folders),
                          ui::Form{{"Dri&ves:", m_drives}}, m_found});
    resize(fontMetrics().averageCharWidth() * 64, fontMetrics().height() * 26);

    // Queued, because changing the directory deletes the item that the view is still working on.
    connect(
        m_folders, &QTreeWidget::doubleClicked, this, [this] { ChangeTo(m_folders->SelectedFolder()); },
        Qt::QueuedConnection);

    const bool exists = m_folders->ChangeTo(path);
    m_path->setText(exists ? m_folders->Directory() : path);
    m_drives->SelectCurrentDrive(m_folders->Directory());
}

QString KSChangeFolderDialog::Path() const
{
    return m_folders->Resolve(m_path->text());
}

void KSChangeFolderDialog::showEvent(QShowEvent* event)
{
    Dialog::showEvent(event);
    m_found->setVisible(!m_fileToFind.isEmpty());
    ShowWhetherFound();
}

void KSChangeFolderDialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == m_path && m_path->text() != m_folders->Directory())
        ChangeToTypedPath();
    else if (enter && focusWidget() == m_folders)
        ChangeTo(m_folders->SelectedFolder());
    else if (enter && !qobject_cast<QAbstractButton*>(focusWidget()))
        // Even where OK is not the default, since the file to find is missing: the folder may be meant to
        // receive it.
        accept();
    else
        Dialog::keyPressEvent(event);
}

void KSChangeFolderDialog::ChangeTo(const QString& path)
{
    if (!m_folders->ChangeTo(path))
        ui::ShowError(Texts::CannotOpenDirectory(path));
    m_path->setText(m_folders->Directory());
    m_drives->SelectCurrentDrive(m_folders->Directory());
    ShowWhetherFound();
}

void KSChangeFolderDialog::ChangeToTypedPath()
{
    const QString path = Path();
    if (!core::DirectoryExists(ui::FromQt(path))) {
        if (ui::Ask(Texts::AskCreateDirectory(path), ui::Buttons::YesNoCancel) != ui::Answer::Yes)
            return;
        if (!core::CreateDirectoryPath(ui::FromQt(path))) {
            ui::ShowError(Texts::CannotCreateDirectory);
            return;
        }
    }
    ChangeTo(path);
}

void KSChangeFolderDialog::ShowWhetherFound()
{
    if (m_fileToFind.isEmpty())
        return;
    const bool found = QDir(m_folders->Directory()).exists(m_fileToFind);
    m_found->setText(found ? Texts::FileFoundInFolder(m_fileToFind) : QString());
    OkButton()->setAutoDefault(found);
    OkButton()->setDefault(found);
}

void KSLocateFolder(QLineEdit& edit, const QString& caption, const QString& fileToFind)
{
    KSChangeFolderDialog dialog(caption, edit.text(), edit.window());
    dialog.SetFileToFind(fileToFind);
    if (dialog.Run())
        edit.setText(dialog.Path());
}
