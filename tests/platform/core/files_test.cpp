#include "platform/core/files.h"
#include "tests/support/temporarydirectory.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(Files, AReplacementCountsOnlyOnceCommitted)
{
    const TemporaryDirectory directory;
    const fs::path path = directory / "file";
    ASSERT_TRUE(core::WriteFile(path, "old"));
    core::ReplacementFile(path).Stream() << "abandoned";
    EXPECT_EQ(core::ReadFile(path), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.Path()), {}), 1);

    fs::create_symlink(path, directory / "link");
    ASSERT_TRUE(core::WriteFile(directory / "link", "new", core::FileAccess::Private));
    EXPECT_EQ(core::ReadFile(path), "new");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, FailuresAreReported)
{
    const TemporaryDirectory directory;
    EXPECT_FALSE(core::WriteFile(directory / "missing" / "file", "x"));
    EXPECT_FALSE(core::WriteFile(directory.Path(), "x"));
    EXPECT_FALSE(core::ReadFile(directory / "missing"));
    EXPECT_FALSE(core::ReadFile(directory.Path()));
}
