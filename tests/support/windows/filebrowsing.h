// A folder that a file dialog can list only by the files' names, and a person who looks through it.
#pragma once

#include "tests/support/folderwatch.h"
#include "tests/support/temporarydirectory.h"

#include <memory>
#include <string>
#include <vector>

class QFileDialog;

/// Holds an SQLite database and its journal, another database, a file without an extension, one whose
/// content belies its name, and the folder "korvane-reports": every name begins with "korv". From then on
/// it notes every opening, reading and closing of a file in it.
class FolderOfDoubtfulFiles {
public:
    FolderOfDoubtfulFiles();

    const std::filesystem::path& Path() const { return m_folder.Path(); }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_folder / name; }

    /// What was done to the files since the last call.
    std::vector<std::string> Touched() { return m_watch->Take(); }

private:
    TemporaryDirectory m_folder;
    std::unique_ptr<FolderWatch> m_watch;
};

/// Has a file dialog that is up show its folder as a list and then in detail, and types `partialName` as a
/// name so that the completer offers what fits. Each of them is drawn, with screenshots named after
/// `screenshot`; the dialog stays open.
void BrowseFiles(QFileDialog& dialog, const std::string& partialName, const std::string& screenshot);
