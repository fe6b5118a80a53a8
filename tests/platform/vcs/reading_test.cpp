#include "tests/platform/vcs/vcstest.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using vcs::Reply;
using vcs::Status;

namespace {

/// Each version as its comment followed by its labels.
std::vector<std::string> Story(vcs::Client& client, const std::string& item)
{
    std::vector<vcs::Version> versions;
    EXPECT_EQ(client.History(item, versions), Status::Ok);
    std::vector<std::string> story;
    for (const vcs::Version& version : versions) {
        story.push_back(version.comment);
        for (const vcs::Label& label : version.labels)
            story.back() += " +" + label.name;
    }
    return story;
}

TEST_F(Vcs, VersionsFollowTheBranchThroughMergesTagsAndRewrites)
{
    EXPECT_THAT(Story(*alice, Main), ElementsAre("First", "Second"));

    server.Git({"switch", "--create", "side"});
    server.Commit({{"src/main.c", "three"}}, "Side");
    server.Commit({{"src/main.c", "four"}}, "Side again");
    server.Git({"switch", "main"});
    server.Commit({{"README", "changed"}}, "Elsewhere");
    server.Git({"tag", "v1"});
    server.Git({"merge", "side", "--message", "Merge"});
    server.Git({"tag", "v2", "--message", "Release"});
    EXPECT_THAT(Story(*alice, Main), ElementsAre("First", "Second +v1", "Merge +v2"));
    EXPECT_THAT(Story(*alice, "$/"), ElementsAre("First", "Second", "Elsewhere +v1", "Merge +v2"));

    server.Git({"reset", "--hard", "v1~2"});
    server.Git({"rm", "src/main.c"});
    server.Commit({}, "Gone");
    EXPECT_THAT(Story(*alice, "$/src"), ElementsAre("First", "Gone"));
    EXPECT_EQ(alice->Get(Main, {}, {}, copy), Status::Failed);
    ASSERT_EQ(alice->Get(Main, 1, {}, copy), Status::Ok);
    EXPECT_EQ(core::ReadFile(copy), "one");
}

TEST_F(Vcs, GetAsksOnlyBeforeLosingWhatTheRepositoryDoesNotHold)
{
    ASSERT_EQ(alice->Get(Main, 1, {}, copy), Status::Ok);
    ASSERT_EQ(alice->Get(Main, {}, {}, copy), Status::Ok);
    EXPECT_EQ(copy, server.WorkingDirectory("alice") / "src/main.c");
    EXPECT_EQ(core::ReadFile(copy), "two");

    Write(copy, "mine");
    const struct {
        Reply reply;
        Status status;
        const char* content;
    } cases[] = {{Reply::Cancel, Status::Cancelled, "mine"},
                 {Reply::No, Status::Ok, "mine"},
                 {Reply::Yes, Status::Ok, "two"}};
    for (const auto& c : cases) {
        replies = {c.reply};
        EXPECT_EQ(alice->Get(Main, {}, {}, copy), c.status);
        EXPECT_EQ(core::ReadFile(copy), c.content);
    }
}

TEST_F(Vcs, AnOlderVersionNeverTakesThePlaceOfACheckOut)
{
    Edit("mine");
    fs::path older;
    ASSERT_EQ(alice->Get(Main, 1, {}, older), Status::Ok);
    EXPECT_EQ(core::ReadFile(older), "one");
    EXPECT_EQ(core::ReadFile(copy), "mine");
}

TEST_F(Vcs, NoPathLeadsOutOfTheRepositoryOrTheWorkingDirectory)
{
    for (const char* item : {"", "src/main.c", "/etc/passwd", "$//etc/passwd", "$/../users.txt",
                             "$/src/../../x", "$/./README", "$/.git/config", "$/src/.GIT/x", "$/a\nb"})
        EXPECT_EQ(alice->Get(item, {}, {}, copy), Status::BadPath) << item;

    const TemporaryDirectory outside;
    fs::create_symlink("/etc/passwd", server.Repository() / "link");
    server.Commit({});
    EXPECT_EQ(alice->Get("$/link", {}, {}, copy), Status::NotFound);

    copy = outside / "proposed";
    ASSERT_EQ(alice->CheckOut("$/README", "", copy), Status::Ok);
    EXPECT_EQ(copy, server.WorkingDirectory("alice") / "README");

    fs::create_directory_symlink(outside.Path(), server.WorkingDirectory("alice") / "src");
    EXPECT_EQ(alice->Get(Main, {}, {}, copy), Status::BadPath);
    EXPECT_EQ(alice->CheckOut(Main, "", copy), Status::BadPath);
    EXPECT_EQ(Holder(), std::nullopt);
    EXPECT_TRUE(fs::is_empty(outside.Path()));
}

TEST_F(Vcs, LogonChecksTheUserThePasswordAndTheServer)
{
    std::unique_ptr<vcs::Client> client;
    EXPECT_EQ(Connect("mallory", "", client), Status::UnknownUser);
    EXPECT_EQ(Connect("alice", "", client), Status::WrongPassword);
    EXPECT_EQ(Connect("alice", "Wonderland", client), Status::WrongPassword);
    EXPECT_EQ(Connect("ALICE", SourceServer::AlicePassword, client), Status::Ok);

    Write(server.Directory() / "users.txt", "bob = clear\n; eve =\n");
    EXPECT_EQ(Connect("bob", "clear", client), Status::WrongPassword);
    EXPECT_EQ(Connect("; eve", "", client), Status::UnknownUser);

    Write(server.Directory() / "users.txt", "bob =\n");
    for (const auto& [settings, reason] : {std::pair("", "Repository = ..."),
                                           {"Repository = nowhere", "nowhere"},
                                           {"Repository = repository\nBranch = mian", "mian"}}) {
        Write(server.Directory() / "SRCSAFE.INI", std::string("Users_Txt = users.txt\n") + settings);
        EXPECT_EQ(Connect("bob", "", client), Status::BadServer);
        EXPECT_THAT(refusal, HasSubstr(reason));
    }
}

} // namespace
