#include "platform/core/fileguard.h"
#include "platform/core/files.h"
#include "platform/core/installation.h"
#include "tests/support/childprocess.h"
#include "tests/support/temporarydirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <vector>

#include <sys/stat.h>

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

TEST(Files, AWrittenFileHasTheModeOfWhatItReplaces)
{
    const TemporaryDirectory directory;
    const mode_t mask = umask(022);
    const struct {
        std::optional<fs::perms> before;
        core::FileAccess access;
        fs::perms after;
    } cases[] = {
        {std::nullopt, core::FileAccess::Ordinary, fs::perms(0644)},
        {std::nullopt, core::FileAccess::Private, fs::perms(0600)},
        {fs::perms(0640), core::FileAccess::Ordinary, fs::perms(0640)},
        {fs::perms(0666), core::FileAccess::Ordinary, fs::perms(0666)},
        {fs::perms(0644), core::FileAccess::Private, fs::perms(0600)},
    };
    for (const auto& c : cases) {
        const fs::path path = directory / "file";
        fs::remove(path);
        if (c.before) {
            ASSERT_TRUE(core::WriteFile(path, "old"));
            fs::permissions(path, *c.before);
        }
        ASSERT_TRUE(core::WriteFile(path, "new", c.access));
        EXPECT_EQ(fs::status(path).permissions(), c.after) << static_cast<int>(c.access);
        EXPECT_EQ(core::ReadFile(path), "new");
    }
    umask(mask);
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.Path()), {}), 1);
}

TEST(Files, FailuresAreReported)
{
    const TemporaryDirectory directory;
    EXPECT_FALSE(core::WriteFile(directory / "missing" / "file", "x"));
    EXPECT_FALSE(core::WriteFile(directory.Path(), "x"));
    EXPECT_FALSE(core::ReadFile(directory / "missing"));
    EXPECT_FALSE(core::ReadFile(directory.Path()));
}

TEST(Files, NeitherADeviceNorAPipeIsWaitedFor)
{
    const TemporaryDirectory directory;
    const fs::path pipe = directory / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const fs::path& path : {fs::path("/dev/zero"), pipe, directory.Path()}) {
        EXPECT_EQ(core::RefusalFor(path), core::FileRefusal::NotAFile) << path;
        EXPECT_FALSE(core::ReadFile(path)) << path;
    }
    EXPECT_FALSE(core::WriteFile(pipe, "x"));
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
}

TEST(Files, NoPathReachesTheFilesOfAGuardedDatabase)
{
    const TemporaryDirectory directory;
    fs::create_directory(directory / "data");
    const fs::path database = directory / "data/korvane.db";
    ASSERT_TRUE(core::WriteFile(database, "database"));
    ASSERT_TRUE(core::WriteFile(directory / "data/korvane.db-journal", ""));
    fs::create_hard_link(database, directory / "hardlink");
    fs::create_symlink(database, directory / "symlink");
    fs::create_symlink("data/korvane.db-wal", directory / "dangling");
    fs::create_directory_symlink(directory / "data", directory / "folder");
    ASSERT_TRUE(core::WriteFile(directory / "data/other.db", "other"));
    core::GuardDataSourceFiles(database);

    const struct {
        fs::path path;
        core::FileRefusal expected;
    } cases[] = {
        {database, core::FileRefusal::DataSourceFile},
        {directory / "data/korvane.db-journal", core::FileRefusal::DataSourceFile},
        {directory / "data/korvane.db-wal", core::FileRefusal::DataSourceFile}, // not there yet
        {directory / "data/korvane.db-shm", core::FileRefusal::DataSourceFile},
        {directory / "hardlink", core::FileRefusal::DataSourceFile},
        {directory / "symlink", core::FileRefusal::DataSourceFile},
        {directory / "dangling", core::FileRefusal::DataSourceFile}, // to what is not there yet
        {directory / "folder/korvane.db", core::FileRefusal::DataSourceFile},
        {directory / "folder/../data/./korvane.db-wal", core::FileRefusal::DataSourceFile},
        {directory / "data/other.db", core::FileRefusal::None},
        {directory / "data/korvane.db.bak", core::FileRefusal::None},
        {directory / "data/KORVANE.DB", core::FileRefusal::None},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(core::RefusalFor(path), expected) << path;
        const bool refused = expected != core::FileRefusal::None;
        EXPECT_EQ(core::WriteFile(path, "replaced"), !refused) << path;
        if (refused) {
            EXPECT_FALSE(core::ReadFile(path)) << path;
        }
    }
    EXPECT_FALSE(fs::exists(directory / "data/korvane.db-wal"));
    EXPECT_EQ(fs::file_size(database), std::string("database").size());
    EXPECT_NE(core::RefusalText(core::FileRefusal::DataSourceFile, database).find(database.string()),
              std::string::npos);
}

TEST(Files, AGuardedDatabaseIsKnownByItsOtherNamesAfterItsFolderIsRenamed)
{
    const TemporaryDirectory directory;
    fs::create_directory(directory / "before");
    // Not through WriteFile: the folder may have the number of the one that an earlier test guarded.
    std::ofstream(directory / "before/korvane.db") << "database";
    core::GuardDataSourceFiles(directory / "before/korvane.db");
    fs::rename(directory / "before", directory / "after");
    core::GuardDataSourceFiles(directory / "after/korvane.db");

    fs::create_hard_link(directory / "after/korvane.db", directory / "hardlink");
    EXPECT_EQ(core::RefusalFor(directory / "hardlink"), core::FileRefusal::DataSourceFile);

    // Once the process works on another database, the one before is the user's again.
    core::GuardDataSourceFiles(directory / "other.db");
    EXPECT_EQ(core::RefusalFor(directory / "hardlink"), core::FileRefusal::None);
    EXPECT_EQ(core::RefusalFor(directory / "other.db-wal"), core::FileRefusal::DataSourceFile);
}

TEST(Files, AGuardedDatabaseIsKnownByTheNameThatItIsGivenMeanwhile)
{
    const TemporaryDirectory directory;
    const fs::path database = directory / "korvane.db";
    std::ofstream(database) << "database";
    core::GuardDataSourceFiles(database);
    std::ofstream(directory / "korvane.db-journal") << "made by the driver once it writes";
    EXPECT_EQ(core::RefusalFor(directory / "korvane.db-journal"), core::FileRefusal::DataSourceFile);

    for (const char* name : {"korvane.db", "korvane.db-journal"}) {
        const fs::path renamed = directory / (std::string("renamed-") + name);
        fs::rename(directory / name, renamed);
        EXPECT_EQ(core::RefusalFor(renamed), core::FileRefusal::DataSourceFile) << name;
        EXPECT_FALSE(core::WriteFile(renamed, "replaced")) << name;
        EXPECT_FALSE(core::ReadFile(renamed)) << name;
        // Its old name is the database's still: the driver connects to it again.
        EXPECT_EQ(core::RefusalFor(directory / name), core::FileRefusal::DataSourceFile) << name;
    }
    EXPECT_EQ(fs::file_size(directory / "renamed-korvane.db"), std::string("database").size());

    // Once it is gone, a file that the system gives its number is another.
    fs::remove(directory / "renamed-korvane.db");
    std::ofstream(directory / "new.txt") << "the user's";
    EXPECT_EQ(core::RefusalFor(directory / "new.txt"), core::FileRefusal::None);
}

TEST(Files, WhatAKilledReplacementLeavesIsSweptAwayOnceNobodyCanBeRenamingIt)
{
    const TemporaryDirectory directory;
    const fs::path dump = directory / "dump";
    ASSERT_TRUE(core::WriteFile(dump, "old"));
    ASSERT_TRUE(core::WriteFile(directory / ".korvane-notes", "the user's own"));
    const auto hiddenFiles = [&] {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(directory.Path())) {
            if (entry.path().filename().native().ends_with(".tmp"))
                files.push_back(entry.path());
        }
        return files;
    };

    const fs::path replacer = core::ProgramDirectory() / "../tests/replacer";
    const auto replace = [&](const std::string& text) {
        ChildProcess program({replacer, dump, text});
        EXPECT_EQ(program.Wait(), 0) << program.Output();
    };

    // Killed between giving the new copy a hidden name and putting it in the old one's place.
    ChildProcess killed({"strace", "-f", "-o", "/dev/null", "-e",
                         "inject=rename,renameat,renameat2:signal=KILL", replacer, dump, "new"});
    EXPECT_EQ(killed.Wait(), ChildProcess::SignalBase + SIGKILL) << killed.Output();
    EXPECT_EQ(core::ReadFile(dump), "old");
    const std::vector<fs::path> left = hiddenFiles();
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(core::ReadFile(left[0]), "new");

    // Until it is a day old, it may be a live writer's.
    replace("newer");
    EXPECT_EQ(hiddenFiles(), left);
    fs::last_write_time(left[0], fs::file_time_type::clock::now() - std::chrono::hours(25));
    replace("newest");
    EXPECT_EQ(hiddenFiles(), std::vector<fs::path>{});
    EXPECT_EQ(core::ReadFile(dump), "newest");
    EXPECT_EQ(core::ReadFile(directory / ".korvane-notes"), "the user's own");
}

TEST(Files, AreWrittenWhileTheProgramEnds)
{
    const TemporaryDirectory directory;
    const fs::path later = directory / "settings.ini";
    ASSERT_TRUE(core::WriteFile(later, "before"));
    ChildProcess program(
        {core::ProgramDirectory() / "../tests/replacer", directory / "dump.kdm", "text", later});
    EXPECT_EQ(program.Wait(), 0) << program.Output();
    EXPECT_EQ(core::ReadFile(later), "text");
}
