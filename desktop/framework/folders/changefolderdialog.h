// Lets the user pick a directory, or type one and have it created.
#pragma once

#include "platform/ui/dialog.h"

class KSDriveComboBox;
class KSFolderListBox;
class QLabel;
class QLineEdit;

class KSChangeFolderDialog : public ui::Dialog {
public:
    explicit KSChangeFolderDialog(const QString& caption, const QString& path = {},
                                  QWidget* parent = nullptr);

    /// The dialog then says when the folder on show holds a file or folder of this name, and only then is OK
    /// its default button.
    void SetFileToFind(const QString& name) { m_fileToFind = name; }

    /// After OK the chosen directory: absolute, and without a separator at its end unless it is the root.
    QString Path() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ChangeTo(const QString& path);
    void ChangeToTypedPath();
    void ShowWhetherFound();

    QLineEdit* m_path;
    KSFolderListBox* m_folders;
    KSDriveComboBox* m_drives;
    QLabel* m_found;
    QString m_fileToFind;
};

/// What a "Locate..." button does: starts at the edit's text and puts the chosen directory there.
void KSLocateFolder(QLineEdit& edit, const QString& caption, const QString& fileToFind = {});
