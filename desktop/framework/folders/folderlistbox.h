// Shows the folders on the way to a directory, the directory itself, and the folders in it.
#pragma once

#include <QTreeWidget>

/// The directory is the list's own: the process's working directory never changes.
class KSFolderListBox : public QTreeWidget {
public:
    /// Starts in the user's home folder.
    KSFolderListBox();

    const QString& Directory() const { return m_directory; }
    QString SelectedFolder() const;

    /// The absolute form of a path that may be relative to the directory.
    QString Resolve(const QString& path) const;

    /// False, and nothing changes, when the path is no directory that can be entered.
    bool ChangeTo(const QString& path);

protected:
    /// Draws none, since nothing folds.
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

private:
    void Fill();

    QString m_directory;
};
