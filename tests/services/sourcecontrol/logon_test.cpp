#include "platform/core/files.h"
#include "services/sourcecontrol/provider.h"
#include "services/sourcecontrol/serverdirectory.h"
#include "tests/support/sourceserver.h"

#include <gtest/gtest.h>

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

} // namespace
