#include "platform/ui/filedialogs.h"

#include "platform/ui/text.h"
#include "tests/support/environmentvariable.h"
#include "tests/support/windows/filebrowsing.h"
#include "tests/support/windows/windowtest.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <gmock/gmock.h>

#include <functional>

using namespace testing;
using std::filesystem::path;

namespace {

using FileDialogs = WindowTest;

path FolderOf(const QDialog& dialog)
{
    return ui::FromQt(dynamic_cast<const QFileDialog&>(dialog).directory().absolutePath());
}

} // namespace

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
        {"Open Data", [&] { ui::AskFileToOpen("Data", "Open Data", "All Files (*)", folder.Path()); }},
        // Starting at a file fills in its name, which has the dialog look at that file at once.
        {"Save Data",
         [&] { ui::AskFileToSave("Data", "Save Data", "All Files (*)", folder / "korvane.db", "db"); }},
        {"Choose Folder", [&] { ui::AskFolder("Data", "Choose Folder", folder.Path()); }},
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

TEST_F(FileDialogs, StartingNowhereListTheHomeFolderAndNeitherItsFilesNorTheWorkingFolders)
{
    // The working folder is often the one that holds the database. Qt still gathers its entries in the
    // background, before the dialog is sent home.
    FolderOfDoubtfulFiles home;
    FolderOfDoubtfulFiles working;
    const EnvironmentVariable homeFolder("HOME", home.Path());
    const path before = std::filesystem::current_path();
    std::filesystem::current_path(working.Path());
    for (int round = 0; round < 5; ++round) {
        ExpectDialog("Open Data", [&](QDialog& dialog) {
            EXPECT_EQ(FolderOf(dialog), home.Path());
            BrowseFiles(dynamic_cast<QFileDialog&>(dialog), "korv", "Open Data");
            dialog.reject();
        });
        ui::AskFileToOpen("Data", "Open Data", "All Files (*)");
    }
    std::filesystem::current_path(before);
    EXPECT_THAT(home.Touched(), IsEmpty());
    EXPECT_THAT(working.Touched(), IsEmpty());
}

TEST_F(FileDialogs, StartWhereTheCallerSaysOrElseWhereTheirKindWasLastChosenOrElseAtHome)
{
    const TemporaryDirectory home, notes, named;
    const EnvironmentVariable homeFolder("HOME", home.Path());
    const auto folderOf = [&](const char* kind, const path& start) {
        path listed;
        ExpectDialog("Which", [&](QDialog& dialog) {
            listed = FolderOf(dialog);
            dialog.reject();
        });
        ui::AskFileToOpen(kind, "Which", "All Files (*)", start);
        return listed;
    };

    EXPECT_EQ(folderOf("Notes", {}), home.Path()) << "Nothing of the kind was chosen yet";
    ExpectFileDialog(notes / "first.note");
    ASSERT_EQ(ui::AskFileToSave("Notes", "Save", "Notes (*.note)", {}, "note"), notes / "first.note");

    const struct {
        const char* kind;
        path start;
        path listed;
    } cases[] = {
        {"Notes", {}, notes.Path()},
        {"Notes", "second.note", notes.Path()}, // a name without a folder
        {"Notes", named.Path(), named.Path()},
        {"Notes", named / "second.note", named.Path()},
        {"Notes", "/nowhere/second.note", notes.Path()},
        {"Other", {}, home.Path()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(folderOf(c.kind, c.start), c.listed) << c.kind << " " << c.start;

    ExpectDialog("Folder", [&](QDialog& dialog) {
        static_cast<QFileDialog&>(dialog).selectFile(ui::ToQt(named.Path().native()));
        dialog.accept();
    });
    ASSERT_EQ(ui::AskFolder("Folders", "Folder", home.Path()), named.Path());
    EXPECT_EQ(folderOf("Folders", {}), named.Path()) << "A folder chosen is itself remembered";
}

TEST_F(FileDialogs, GiveTheExtensionToTypedNamesAsTheirRuleSays)
{
    const struct {
        const char* typed;
        ui::Extension rule;
        const char* saved;
    } cases[] = {
        {"a", ui::Extension::ForBareNames, "a.kmf"}, {"a.db", ui::Extension::ForBareNames, "a.db"},
        {"a", ui::Extension::Always, "a.kmf"},       {"a.db", ui::Extension::Always, "a.db.kmf"},
        {"a.", ui::Extension::Always, "a.kmf"},      {"a.KMF", ui::Extension::Always, "a.KMF"},
    };
    for (const auto& c : cases) {
        ExpectFileDialog(Scratch() / c.typed);
        EXPECT_EQ(ui::AskFileToSave("Queries", "Save", "Queries (*.kmf)", Scratch().Path(), ".kmf", c.rule),
                  Scratch() / c.saved)
            << c.typed;
    }
}
