#include "platform/core/files.h"
#include "platform/core/message.h"
#include "platform/core/scopeexit.h"
#include "services/sourcecontrol/provider.h"
#include "services/sourcecontrol/serverdirectory.h"
#include "tests/support/refusedpaths.h"
#include "tests/support/sourceserver.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;

namespace {

TEST(SourceControlServer, IncludesAreFollowedToTheirEnd)
{
    const TemporaryDirectory root;
    const struct {
        const char* directory;
        std::string text;
        const char* expected;
    } cases[] = {
        {"plain", "Repository = r\n", "plain"},
        {"self", "#include " + (root / "self/SRCSAFE.INI").string(), "self"},
        {"moved", "; gone\r\n  #include  ../plain/srcsafe.ini\r\n#include ../self\r\n", "plain"},
        {"twice", "#include " + (root / "moved/").string(), "plain"},
        {"broken", "#include ../nowhere", nullptr},
        {"ping", "#include ../pong", nullptr},
        {"pong", "#include ../ping/./SRCSAFE.INI", nullptr},
    };
    for (const auto& c : cases) {
        fs::create_directory(root / c.directory);
        ASSERT_TRUE(core::WriteFile(root / c.directory / "SRCSAFE.INI", c.text));
    }
    for (const auto& c : cases) {
        const fs::path directory = root / c.directory / "";
        EXPECT_EQ(FindServerFile(directory),
                  c.expected ? fs::canonical(root / c.expected) / "SRCSAFE.INI" : "")
            << c.directory;
        EXPECT_EQ(KVSetServer(directory.c_str()), c.expected ? KVResult::Ok : KVResult::InvalidServer);
    }
    EXPECT_EQ(KVSetServer(root.Path().c_str()), KVResult::InvalidServer);
    EXPECT_EQ(KVSetServer(nullptr), KVResult::InvalidServer);
}

TEST(SourceControlLogon, EachRefusalHasItsCode)
{
    const SourceServer server;
    const KSLogonBlock bob("", "bob");
    KSSource file;
    file.Name = "$/a";

    KVProvider provider;
    EXPECT_EQ(provider.Logon(bob), KVResult::InvalidServer);
    ASSERT_EQ(provider.SetServer(server.Directory().c_str()), KVResult::Ok);
    EXPECT_EQ(provider.Logon(KSLogonBlock("", "mallory")), KVResult::InvalidUser);
    EXPECT_EQ(provider.Logon(KSLogonBlock("", "alice", "guess")), KVResult::InvalidPassword);
    EXPECT_EQ(provider.GetFile(file, 0), KVResult::NotLoggedOn);
    EXPECT_EQ(provider.Logoff(), KVResult::NotLoggedOn);

    EXPECT_EQ(provider.Logon(bob), KVResult::Ok);
    EXPECT_EQ(provider.Logon(bob), KVResult::AlreadyLoggedOn);
    EXPECT_EQ(provider.Logoff(), KVResult::Ok);

    fs::remove_all(server.Repository());
    EXPECT_EQ(provider.Logon(bob), KVResult::InitFailed);
    EXPECT_FALSE(provider.IsLoggedOn());

    KVProvider withoutComponent("libmissing.so");
    ASSERT_EQ(withoutComponent.SetServer(server.Directory().c_str()), KVResult::Ok);
    EXPECT_EQ(withoutComponent.Logon(bob), KVResult::LoadFailed);
}

TEST(SourceControlServer, NeitherItsFileNorItsUsersFileIsAFileOfTheDatabaseOrNoFile)
{
    const TemporaryDirectory root, servers;
    const RefusedPaths paths(root / "korvane.db");
    std::vector<std::string> messages;
    core::SetPresenter([&](const core::Message& message) {
        messages.push_back(message.text);
        return core::Answer::Ok;
    });
    const core::ScopeExit removePresenter([] { core::SetPresenter({}); });

    const SourceServer server;
    const fs::path ini = server.Directory() / "SRCSAFE.INI";
    const KSLogonBlock bob("", "bob");
    for (const RefusedPath& c : paths.All()) {
        const fs::path directory = servers / c.what;
        fs::create_directory(directory);
        fs::create_symlink(c.Path(), directory / "SRCSAFE.INI");
        EXPECT_EQ(KVSetServer(directory.c_str()), KVResult::InvalidServer) << c.what;
        EXPECT_THAT(messages, testing::ElementsAre(core::RefusalText(c.refusal, directory / "SRCSAFE.INI")));
        messages.clear();
    }
    for (const RefusedPath& c : paths.All()) {
        ASSERT_TRUE(core::WriteFile(ini, "Repository = repository\nUsers_Txt = " + c.Path().string() + "\n"));
        ASSERT_EQ(KVSetServer(server.Directory().c_str()), KVResult::Ok);
        EXPECT_EQ(KVLogon(&bob), KVResult::InitFailed) << c.what;
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_TRUE(Explains(messages.front(), c)) << messages.front();
        messages.clear();
    }
    EXPECT_THAT(paths.Changes(), testing::IsEmpty());
}

} // namespace
