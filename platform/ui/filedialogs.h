// Asking the user for a file or a folder.
//
// Every list of files that a program shows tells a file's type by its name alone and never opens the file.
// Guessing from the content means opening, and on Linux closing any descriptor of a file drops every lock
// that the process holds on it: a dialog over the folder of an SQLite database would take the database's
// locks from under its driver, so that another program could delete the journal that this one writes to.
#pragma once

#include <QFileDialog>
#include <QString>

#include <filesystem>
#include <optional>
#include <string_view>

namespace ui {

/// Qt's own file dialog, with types told by names. A platform's dialog, which may be used in its place, may
/// look into files.
class FileDialog : public QFileDialog {
public:
    /// `filters` reads "Data (*.dat);;All Files (*)". `start` is a folder, or a file whose name is filled in;
    /// empty starts in the folder last chosen from, or else in the working folder.
    FileDialog(QWidget* parent, const QString& caption, const QString& filters, const QString& start);

    /// Runs the dialog. The first path chosen, or nothing when cancelled.
    std::optional<std::filesystem::path> Ask();
};

/// Has every list of files that Qt made inside the window, such as the completer of a name, tell types by
/// names alone. For Qt's dialogs other than the file dialog, before they are shown.
void TellFileTypesByName(QObject& window);

/// `filters` reads "Data (*.dat);;All Files (*)"; `start` is a folder or a file. Nothing when cancelled.
std::optional<std::filesystem::path> AskFileToOpen(const QString& caption, const QString& filters,
                                                   const std::filesystem::path& start = {});

/// A name without an extension gets `extension`. Replacing a file needs the user's consent.
std::optional<std::filesystem::path> AskFileToSave(const QString& caption, const QString& filters,
                                                   const std::filesystem::path& start,
                                                   std::string_view extension);

/// A folder that exists; nothing when cancelled.
std::optional<std::filesystem::path> AskFolder(const QString& caption, const std::filesystem::path& start);

} // namespace ui
