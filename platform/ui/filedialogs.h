// Asking the user for a file or a folder.
//
// Every list of files that a program shows tells a file's type by its name alone and never opens the file.
// Guessing from the content means opening, and on Linux closing any descriptor of a file drops every lock
// that the process holds on it: a dialog over the folder of an SQLite database would take the database's
// locks from under its driver, so that another program could delete the journal that this one writes to.
//
// A dialog starts in the folder that its caller names. Where the caller names none, it starts in the folder
// that a file of the same kind was last chosen from, in any of the programs, or else in the home folder:
// never in the working folder, which is wherever the program happened to be started.
#pragma once

#include <QFileDialog>
#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

/// Which names that the user types get the extension of a file to save.
enum class Extension {
    ForBareNames, ///< only a name without an extension
    Always,       ///< also one with another extension: the programs find such files by their own extension
};

/// Qt's own file dialog, with types told by names. A platform's dialog, which may be used in its place, may
/// look into files.
class FileDialog : public QFileDialog {
public:
    /// `kind` names the kind of file asked for, such as "Queries". `filters` reads "Data (*.dat);;All Files
    /// (*)". `start` is a folder, or a file whose name is filled in; a start without an absolute folder
    /// starts in the folder last chosen for the kind, or else in the home folder.
    FileDialog(QWidget* parent, std::string_view kind, const QString& caption, const QString& filters,
               const QString& start);

    /// For a file to save: a typed name gets `extension` as the rule says.
    void SetExtension(std::string_view extension, Extension rule);

    /// Runs the dialog. The first path chosen, or nothing when cancelled. The folder of what was chosen is
    /// remembered for the kind.
    std::optional<std::filesystem::path> Ask();

    /// The folder that a dialog of the kind starts in when its caller names none.
    static std::filesystem::path LastFolder(std::string_view kind);

protected:
    void accept() override;

private:
    std::string m_kind;
    Extension m_extensionRule = Extension::ForBareNames;
};

/// Has every list of files that Qt made inside the window, such as the completer of a name, tell types by
/// names alone. For Qt's dialogs other than the file dialog, before they are shown.
void TellFileTypesByName(QObject& window);

/// `filters` reads "Data (*.dat);;All Files (*)"; `start` is a folder or a file. Nothing when cancelled.
std::optional<std::filesystem::path> AskFileToOpen(std::string_view kind, const QString& caption,
                                                   const QString& filters,
                                                   const std::filesystem::path& start = {});

/// A typed name gets `extension` as `rule` says. Replacing a file needs the user's consent.
std::optional<std::filesystem::path> AskFileToSave(std::string_view kind, const QString& caption,
                                                   const QString& filters, const std::filesystem::path& start,
                                                   std::string_view extension,
                                                   Extension rule = Extension::ForBareNames);

/// A folder that exists; nothing when cancelled.
std::optional<std::filesystem::path> AskFolder(std::string_view kind, const QString& caption,
                                               const std::filesystem::path& start);

} // namespace ui
