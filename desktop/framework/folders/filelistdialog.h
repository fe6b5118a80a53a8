// The base of dialogs in which files are browsed beside controls of their own.
#pragma once

#include "platform/ui/dialog.h"

class KSDriveComboBox;
class KSFolderListBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

/// It starts in the directory in which the last one ended.
class KSFileListDialog : public ui::Dialog {
public:
    ~KSFileListDialog() override;

protected:
    /// `filters` reads "Text Files|*.txt;*.doc|All Files|*.*||"; `fileName` is a name, pattern or directory.
    KSFileListDialog(const char* name, const QString& caption, const QString& fileName,
                     const QString& filters);

    /// The browser's controls, for the derived class to put into its content, once.
    ui::Item Browser() const;

    /// The full paths of the listed files, or of the selected ones, from the top down.
    QStringList Files() const;
    QStringList SelectedFiles() const;

    /// Other files are listed or selected.
    virtual void OnFilesChanged() {}

    /// The selected file was double-clicked, or its name entered.
    virtual void OnFileChosen() {}

    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyFileName();
    void ChooseType();
    void ChangeTo(const QString& directory);
    void ListFiles();

    QLineEdit* m_fileName;
    QListWidget* m_files;
    QComboBox* m_types;
    QLabel* m_directory;
    KSFolderListBox* m_folders;
    KSDriveComboBox* m_drives;
    QString m_patterns; ///< Those that the files are listed by.
};
