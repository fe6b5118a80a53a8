#include "desktop/framework/folders/changefolderdialog.h"

#include "platform/core/files.h"
#include "tests/support/windows/windowtest.h"

#include <QComboBox>
#include <QPushButton>

#include <gmock/gmock.h>

namespace fs = std::filesystem;

namespace {

fs::path WithSomeFolders(const fs::path& root)
{
    for (const char* folder : {"alpha", "Beta/deep", ".hidden"})
        fs::create_directories(root / folder);
    EXPECT_TRUE(core::WriteFile(root / "Beta/marker", ""));
    return root;
}

class ChangeFolder : public WindowTest {
protected:
    void Enter(const std::string& path)
    {
        Type(dialog, "path", path);
        Press("Return");
    }

    const fs::path work = WithSomeFolders(Scratch() / "work");
    KSChangeFolderDialog dialog{"Reports Directory", ui::ToQt(work.native())};
};

TEST_F(ChangeFolder, BrowsesByMouseAndKeyboardWithoutMovingTheProcess)
{
    const fs::path before = fs::current_path();
    ShowWindow(dialog);
    Screenshot(dialog, "changefolder");
    std::vector<std::string> expected(work.begin(), work.end());
    expected.insert(expected.end(), {"alpha", "Beta"});
    ASSERT_EQ(ItemsOf(dialog, "folders"), expected);

    DoubleClickRow(dialog, "folders", static_cast<int>(expected.size()) - 1);
    Settle();
    EXPECT_EQ(TextOf(dialog, "path"), work / "Beta");

    Focus(dialog, "folders");
    Press("End");
    Press("Return");
    EXPECT_EQ(TextOf(dialog, "path"), work / "Beta/deep");

    for (const std::string typed : {work / "alpha/", fs::path("../alpha")}) {
        Enter(typed);
        EXPECT_EQ(TextOf(dialog, "path"), work / "alpha");
        ASSERT_TRUE(dialog.isVisible());
    }
    Press("Return");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ui::FromQt(dialog.Path()), work / "alpha");
    EXPECT_EQ(fs::current_path(), before);
}

TEST_F(ChangeFolder, CreatesATypedDirectoryOnlyWithConsent)
{
    ShowWindow(dialog);
    ExpectMessage("does not exist", ui::Answer::No);
    Enter("new/inner");
    EXPECT_FALSE(fs::exists(work / "new"));

    ExpectMessage("does not exist", ui::Answer::Yes);
    ExpectMessage("Can not create directory");
    Enter("Beta/marker/inner");

    ExpectMessage("does not exist", ui::Answer::Yes);
    Enter("new/inner");
    EXPECT_TRUE(fs::is_directory(work / "new/inner"));
    EXPECT_EQ(ItemsOf(dialog, "folders").back(), "inner");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ChangeFolder, OkIsTheDefaultOnlyWhereTheFileIsYetEnterTakesAnyFolder)
{
    dialog.SetFileToFind("marker");
    ShowWindow(dialog);
    EXPECT_EQ(TextOf(dialog, "found"), "");
    EXPECT_FALSE(dialog.OkButton()->isDefault());

    Enter("Beta");
    EXPECT_EQ(TextOf(dialog, "found"), "File 'marker' found.");
    EXPECT_TRUE(dialog.OkButton()->isDefault());

    Enter("../alpha");
    EXPECT_EQ(TextOf(dialog, "found"), "");
    ASSERT_TRUE(dialog.isVisible());
    Press("Return");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ui::FromQt(dialog.Path()), work / "alpha");
}

TEST_F(ChangeFolder, TheFirstDriveLeadsToTheRootWhichIsListedOnce)
{
    ShowWindow(dialog);
    emit Find<QComboBox>(dialog, "drives").activated(0);
    EXPECT_EQ(TextOf(dialog, "path"), "/");
    EXPECT_EQ(dialog.Path(), "/");
    EXPECT_THAT(ItemsOf(dialog, "folders"), testing::Contains("/").Times(1));
    EXPECT_THAT(ItemsOf(dialog, "drives"), testing::Each(testing::Not(testing::StartsWith("/proc"))));
}

} // namespace
