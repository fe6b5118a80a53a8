#include "platform/core/paths.h"

#include "platform/core/files.h"
#include "tests/support/temporarydirectory.h"

#include <gtest/gtest.h>

TEST(Paths, SeparatorsLeaveTheRootAlone)
{
    const struct {
        std::string path, removed, appended;
    } cases[] = {{"", "", "/"}, {"/", "/", "/"}, {"/a", "/a", "/a/"}, {"/a/", "/a", "/a/"}};
    for (const auto& c : cases) {
        std::string removed = c.path, appended = c.path;
        core::RemoveTrailingSeparator(removed);
        core::AppendSeparator(appended);
        EXPECT_EQ(removed, c.removed);
        EXPECT_EQ(appended, c.appended);
    }
}

TEST(Paths, CreatesEveryLevelButNotThroughAFile)
{
    const TemporaryDirectory directory;
    EXPECT_TRUE(core::CreateDirectoryPath((directory / "a/b/c/").string()));
    EXPECT_TRUE(core::DirectoryExists((directory / "a/b/c").string()));

    ASSERT_TRUE(core::WriteFile(directory / "file", ""));
    EXPECT_FALSE(core::DirectoryExists((directory / "file").string()));
    EXPECT_FALSE(core::CreateDirectoryPath((directory / "file/below").string()));
    EXPECT_FALSE(core::CreateDirectoryPath(""));
}

TEST(Paths, FindsTheFilterOfAName)
{
    const std::string filters[] = {"Sources (*.c;*.h)", "Texts (*.txt)"};
    EXPECT_EQ(core::FindFilterByExtension(filters, "notes.2026.txt"), 1);
    EXPECT_EQ(core::FindFilterByExtension(filters, "*.c;*.h"), 0);
    EXPECT_EQ(core::FindFilterByExtension(filters, "*.h;*.txt"), -1);
    EXPECT_EQ(core::FindFilterByExtension(filters, ""), -1);
}
