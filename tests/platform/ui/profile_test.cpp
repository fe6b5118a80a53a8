#include "platform/ui/profile.h"

#include "platform/core/files.h"
#include "tests/support/windows/windowtest.h"

using ProfileTest = WindowTest;
using std::filesystem::perms;

TEST_F(ProfileTest, KeepsAwkwardNamesAndValuesInAPrivateFile)
{
    const std::string values[] = {"1,2, three", "@Invalid()", "\"quoted\"; x=\\", " Zoë\n", ""};
    for (const std::string& value : values) {
        ui::Profile("Datasource.a/b").Set("Startup#0", value);
        EXPECT_EQ(ui::Profile("Datasource.a/b").GetText("Startup#0", "missing"), value);
    }
    EXPECT_FALSE(ui::Profile("Datasource.a").Has("b/Startup#0"));
    EXPECT_EQ(std::filesystem::status(ui::Profile::File()).permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(ProfileTest, ReadsAFileWrittenByHandAndMakesItPrivate)
{
    std::filesystem::create_directories(ui::Profile::File().parent_path());
    ASSERT_TRUE(core::WriteFile(ui::Profile::File(), "[Application]\nList=1,2\nNumber=-7\nWord=seven\n"));

    const ui::Profile profile("Application");
    EXPECT_EQ(profile.GetText("List"), "1,2");
    EXPECT_EQ(profile.GetNumber("Number", 0), -7);
    EXPECT_EQ(profile.GetNumber("Word", 3), 3);
    EXPECT_EQ(std::filesystem::status(ui::Profile::File()).permissions() & perms::others_read, perms::none);
}

TEST_F(ProfileTest, SaveReportsAFileThatCannotBeWritten)
{
    std::filesystem::create_directories(ui::Profile::File());
    ui::Profile profile("Application");
    profile.Set("Number", 1);
    EXPECT_FALSE(profile.Save());
}
