#include "tests/support/windows/filebrowsing.h"

#include "platform/core/files.h"
#include "tests/support/windows/user.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTreeView>

#include <stdexcept>

FolderOfDoubtfulFiles::FolderOfDoubtfulFiles()
{
    using namespace std::string_literals;
    const struct {
        const char* name;
        std::string content;
    } files[] = {
        {"korvane.db", "SQLite format 3\0"s + std::string(84, '\0')},
        {"korvane.db-journal", std::string(512, '\0')},
        {"korv.db", "SQLite format 3\0"s + std::string(84, '\0')},
        {"korvnotes", "Remember the milk.\n"},
        {"korvane.dat", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s},
    };
    for (const auto& file : files) {
        if (!core::WriteFile(m_folder / file.name, file.content))
            throw std::runtime_error("Cannot write a file of the folder");
    }
    std::filesystem::create_directory(m_folder / "korvane-reports");
    m_watch = std::make_unique<FolderWatch>(m_folder.Path());
}

void BrowseFiles(QFileDialog& dialog, const std::string& partialName, const std::string& screenshot)
{
    // The entries of a small folder arrive together: once one shows, all of them have been looked at.
    auto& list = Find<QListView>(dialog, "listView");
    if (!WaitUntil([&] { return list.model()->rowCount(list.rootIndex()) > 0; }))
        throw std::runtime_error("The file dialog lists nothing");
    Click(dialog, "listModeButton");
    list.grab();
    Screenshot(dialog, screenshot + "-list");

    Click(dialog, "detailModeButton");
    Find<QTreeView>(dialog, "treeView").grab();
    Screenshot(dialog, screenshot + "-detail");

    Type(dialog, "fileNameEdit", partialName);
    QAbstractItemView* offered = Find<QLineEdit>(dialog, "fileNameEdit").completer()->popup();
    if (!WaitUntil([&] { return offered->isVisible(); }))
        throw std::runtime_error("The completer offers nothing for " + partialName);
    offered->grab();
    Screenshot(*offered, screenshot + "-completer");
}
