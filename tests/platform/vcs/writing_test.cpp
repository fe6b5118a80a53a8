#include "tests/platform/vcs/vcstest.h"
#include "tests/support/refusedpaths.h"

#include <latch>
#include <thread>

namespace fs = std::filesystem;
using testing::HasSubstr;
using vcs::Reply;
using vcs::Status;

namespace {

TEST_F(Vcs, OnlyTheHolderEndsACheckOut)
{
    EXPECT_EQ(alice->CheckIn(Main, "", {}), Status::Failed);
    Edit("mine");
    EXPECT_EQ(bob->CheckIn(Main, "", {}), Status::Failed);
    EXPECT_EQ(bob->UndoCheckOut(Main, {}), Status::Failed);

    ASSERT_EQ(alice->CheckOut(Main, "", copy), Status::Ok);
    replies = {Reply::Cancel};
    EXPECT_EQ(alice->UndoCheckOut(Main, {}), Status::Cancelled);
    EXPECT_EQ(Holder(), "alice");

    replies = {Reply::No};
    EXPECT_EQ(alice->UndoCheckOut(Main, {.removeLocalCopy = true}), Status::Ok);
    EXPECT_EQ(Holder(), std::nullopt);
    EXPECT_EQ(core::ReadFile(copy), "mine");

    replies = {Reply::Cancel};
    EXPECT_EQ(alice->CheckOut(Main, "", copy), Status::Cancelled);
    EXPECT_EQ(Holder(), std::nullopt);

    replies = {Reply::No, Reply::Yes};
    EXPECT_EQ(alice->CheckOut(Main, "", copy), Status::Ok);
    EXPECT_EQ(alice->UndoCheckOut(Main, {}), Status::Ok);
    EXPECT_EQ(core::ReadFile(copy), "two");
}

TEST_F(Vcs, CheckInKeepsTheModeAndTheWorkTreeInStep)
{
    fs::permissions(server.Repository() / "src/main.c", fs::perms::owner_all);
    server.Commit({});
    const std::string bytes("a\r\n\0b", 5);
    Edit(bytes);

    Write(server.Repository() / "src/main.c", "not committed");
    EXPECT_EQ(alice->CheckIn(Main, "", {}), Status::Failed);
    EXPECT_EQ(core::ReadFile(server.Repository() / "src/main.c"), "not committed");
    server.Git({"restore", "."});

    Write(server.Repository() / "README", "not committed");
    ASSERT_EQ(alice->CheckIn(Main, "", {}), Status::Ok) << refusal;
    EXPECT_EQ(server.Git({"show", "HEAD:src/main.c"}), bytes);
    EXPECT_THAT(server.Git({"ls-tree", "HEAD", "src/main.c"}), HasSubstr("100755"));
    EXPECT_EQ(server.Git({"status", "--porcelain"}), " M README");
}

TEST_F(Vcs, CheckInNeverLooksIntoTheDatabaseThroughTheWorkTree)
{
    const TemporaryDirectory directory;
    const RefusedPaths paths(directory / "korvane.db");
    const fs::path place = server.Repository() / "src/main.c";
    const std::string log = server.Git({"log", "--format=%H"});
    Edit("mine");
    for (const RefusedPath& c : paths.All()) {
        fs::remove(place);
        fs::create_symlink(c.Path(), place);
        refusal.clear();
        EXPECT_EQ(alice->CheckIn(Main, "", {}), Status::Failed) << c.what;
        EXPECT_EQ(refusal, core::RefusalText(c.refusal, place));
    }
    EXPECT_EQ(server.Git({"log", "--format=%H"}), log);
    EXPECT_THAT(paths.Changes(), testing::IsEmpty());
}

TEST_F(Vcs, CheckInAsksBeforeReplacingAPushedVersion)
{
    Edit("mine");
    server.Commit({{"src/main.c", "pushed"}});
    replies = {Reply::No};
    EXPECT_EQ(alice->CheckIn(Main, "", {}), Status::Cancelled);
    EXPECT_EQ(server.Git({"show", "HEAD:src/main.c"}), "pushed");

    replies = {Reply::Yes};
    EXPECT_EQ(alice->CheckIn(Main, "", {.keepCheckedOut = true}), Status::Ok);
    EXPECT_EQ(server.Git({"show", "HEAD:src/main.c"}), "mine");

    // A copy that has not changed has nothing to say against a later version.
    server.Commit({{"src/main.c", "pushed again"}});
    EXPECT_EQ(alice->CheckIn(Main, "", {}), Status::Ok);
    EXPECT_EQ(server.Git({"show", "HEAD:src/main.c"}), "pushed again");
    EXPECT_EQ(Holder(), std::nullopt);
}

TEST_F(Vcs, AForgedClaimCommitsNoFileFromElsewhere)
{
    Edit("mine");
    const fs::path claim = *fs::directory_iterator(server.Directory() / "checkouts");
    std::string text = core::ReadFile(claim).value();
    Write(claim, text.replace(text.find(copy), copy.native().size(), server.Directory() / "users.txt"));

    EXPECT_EQ(alice->CheckIn(Main, "", {}), Status::BadPath);
    EXPECT_EQ(alice->UndoCheckOut(Main, {.removeLocalCopy = true}), Status::Ok);
    EXPECT_THAT(core::ReadFile(server.Directory() / "users.txt").value(), HasSubstr("alice"));
}

TEST_F(Vcs, RacingUsersLoseNoCheckIn)
{
    constexpr int Rounds = 5;
    server.Commit({{"shared", ""}});
    server.Git({"clone", "--bare", ".", "../bare.git"});
    Write(server.Directory() / "SRCSAFE.INI", "Repository = bare.git\nUsers_Txt = users.txt");
    Write(server.Directory() / "users.txt", "a =\nb =\nc =\n");

    std::latch start(3);
    const auto work = [&](const std::string& user) {
        std::unique_ptr<vcs::Client> client;
        const fs::path directory = server.WorkingDirectory(user);
        const Status status = VcsConnect({server.Directory() / "SRCSAFE.INI", user, "", directory}, client);
        start.arrive_and_wait();
        ASSERT_EQ(status, Status::Ok);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
        for (int round = 0; round < Rounds; ++round) {
            fs::path shared;
            while (client->CheckOut("$/shared", "", shared) != Status::Ok) {
                ASSERT_LT(std::chrono::steady_clock::now(), deadline);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            Write(shared, core::ReadFile(shared).value() + user);
            ASSERT_EQ(client->CheckIn("$/shared", "", {}), Status::Ok);
            const fs::path own = directory / (user + std::to_string(round));
            Write(own, user);
            ASSERT_EQ(client->Add("$/added", own, ""), Status::Ok);
        }
    };
    {
        const std::jthread a(work, "a"), b(work, "b"), c(work, "c");
    }

    EXPECT_EQ(server.Git({"-C", "../bare.git", "show", "main:shared"}).size(), 3u * Rounds);
    const std::string added = server.Git({"-C", "../bare.git", "ls-tree", "main:added"});
    EXPECT_EQ(std::ranges::count(added, '\t'), 3 * Rounds);
    server.Git({"-C", "../bare.git", "fsck", "--strict"});
}

} // namespace
