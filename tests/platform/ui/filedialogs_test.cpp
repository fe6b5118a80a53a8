#include "platform/ui/filedialogs.h"

#include "tests/support/windows/filebrowsing.h"
#include "tests/support/windows/windowtest.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <gmock/gmock.h>

#include <functional>

using namespace testing;

using FileDialogs = WindowTest;

TEST_F(FileDialogs, AreQtsOwnInEveryProgram)
{
    // The platform's would be used where a dialog is made by Qt and not by us.
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
}

// Closing any descriptor of a file drops the process's locks on it, a database driver's among them.
TEST_F(FileDialogs, TellTypesWithoutOpeningTheFilesThatTheyList)
{
    FolderOfDoubtfulFiles folder;
    const struct {
        const char* caption;
        std::function<void()> ask;
    } cases[] = {
        {"Open Data", [&] { ui::AskFileToOpen("Open Data", "All Files (*)", folder.Path()); }},
        // Starting at a file fills in its name, which has the dialog look at that file at once.
        {"Save Data", [&] { ui::AskFileToSave("Save Data", "All Files (*)", folder / "korvane.db", "db"); }},
        {"Choose Folder", [&] { ui::AskFolder("Choose Folder", folder.Path()); }},
    };
    for (const auto& c : cases) {
        ExpectDialog(c.caption, [&](QDialog& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            EXPECT_TRUE(files.testOption(QFileDialog::DontUseNativeDialog));
            BrowseFiles(files, "korv", c.caption);
            EXPECT_THAT(ItemsOf(files, "treeView", 2), Not(Contains(""))) << "Every entry has a type";
            files.reject();
        });
        c.ask();
        EXPECT_THAT(folder.Touched(), IsEmpty()) << c.caption;
    }
}

TEST_F(FileDialogs, StartingNowhereListTheWorkingFolderWithoutOpeningItsFiles)
{
    // Without a place to start, a dialog shows the folder that the program was started in, which is often
    // the one that holds the database.
    FolderOfDoubtfulFiles folder;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    for (int round = 0; round < 5; ++round) {
        ExpectDialog("Open Data", [&](QDialog& dialog) {
            BrowseFiles(dynamic_cast<QFileDialog&>(dialog), "korv", "Open Data");
            dialog.reject();
        });
        ui::AskFileToOpen("Open Data", "All Files (*)");
    }
    std::filesystem::current_path(before);
    EXPECT_THAT(folder.Touched(), IsEmpty());
}
