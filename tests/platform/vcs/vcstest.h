#pragma once

#include "platform/core/files.h"
#include "platform/vcs/client.h"
#include "tests/support/sourceserver.h"

#include <gmock/gmock.h>

#include <deque>

/// Two users on a repository in which $/src/main.c has the versions "one" and "two".
class Vcs : public testing::Test {
protected:
    static constexpr char Main[] = "$/src/main.c";

    Vcs()
    {
        server.Commit({{"src/main.c", "one"}, {"README", "read me"}}, "First");
        server.Commit({{"src/main.c", "two"}}, "Second");
        EXPECT_EQ(Connect("alice", SourceServer::AlicePassword, alice), vcs::Status::Ok);
        EXPECT_EQ(Connect("bob", "", bob), vcs::Status::Ok);
    }

    ~Vcs() override { EXPECT_TRUE(replies.empty()) << "a question was not asked"; }

    vcs::Status Connect(const std::string& user, const std::string& password,
                        std::unique_ptr<vcs::Client>& client)
    {
        const auto handler = [this](vcs::Topic topic, const std::string& text) {
            if (topic == vcs::Topic::Refusal || topic == vcs::Topic::RefusedFile) {
                refusal = text;
                return vcs::Reply::Yes;
            }
            if (replies.empty()) {
                ADD_FAILURE() << "unexpected question: " << text;
                return vcs::Reply::Cancel;
            }
            const vcs::Reply reply = replies.front();
            replies.pop_front();
            return reply;
        };
        return VcsConnect({server.Directory() / "SRCSAFE.INI", user, password, {}, handler}, client);
    }

    static void Write(const std::filesystem::path& file, const std::string& bytes)
    {
        EXPECT_TRUE(core::WriteFile(file, bytes)) << file;
    }

    /// Alice checks the file out and changes it.
    void Edit(const std::string& bytes)
    {
        EXPECT_EQ(alice->CheckOut(Main, "", copy), vcs::Status::Ok) << refusal;
        Write(copy, bytes);
    }

    std::optional<std::string> Holder()
    {
        vcs::Details details;
        EXPECT_EQ(bob->Describe(Main, {}, details), vcs::Status::Ok) << refusal;
        return details.checkedOutBy ? std::optional(details.checkedOutBy->user) : std::nullopt;
    }

    SourceServer server;
    std::deque<vcs::Reply> replies;
    std::string refusal;
    std::unique_ptr<vcs::Client> alice, bob;
    std::filesystem::path copy;
};
