#include "services/sourcecontrol/sourcecontrol.h"

#include "platform/core/files.h"
#include "platform/core/message.h"
#include "platform/core/text.h"
#include "records/incident.h"
#include "records/user.h"
#include "tests/support/refusedpaths.h"
#include "tests/support/sourceserver.h"

#include <gmock/gmock.h>

#include <deque>
#include <fstream>

#include <sys/stat.h>

namespace fs = std::filesystem;
using core::Answer;
using testing::ElementsAre;

namespace {

std::unique_ptr<KSSource> Item(const std::string& name, std::int32_t version = NullInt)
{
    auto item = std::make_unique<KSSource>();
    item->Name = name;
    item->Version = version;
    return item;
}

std::vector<std::string> Names(const KSSourceList& list)
{
    std::vector<std::string> names;
    for (const KSSource& source : list)
        names.push_back(source.Name);
    return names;
}

std::vector<std::string> Lines(const KSSourceList& history)
{
    std::vector<std::string> lines;
    for (const KSSource& e : history) {
        lines.push_back(core::Format("%s %s action %d [%s] %s", e.VersionText.c_str(), e.User.c_str(),
                                     e.Action, e.Label.c_str(), e.Comment.c_str()));
    }
    return lines;
}

class SourceControl : public testing::Test {
protected:
    SourceControl()
    {
        core::SetPresenter([this](const core::Message& message) {
            messages.push_back(message.text);
            if (message.buttons == core::Buttons::Ok)
                return Answer::Ok;
            const Answer answer = answers.at(0);
            answers.pop_front();
            return answer;
        });
        server.Commit({{"src/main.c", "one"}, {"src/ui/view.c", "view"}, {"README", "read me"}}, "First");
        EXPECT_EQ(KVSetServer(server.Directory().c_str()), KVResult::Ok);
        Become("alice");
    }

    ~SourceControl() override
    {
        KVLogoff();
        KVSetClient(nullptr);
        core::SetPresenter({});
    }

    static void Become(const std::string& user)
    {
        KVLogoff();
        const KSLogonBlock logon("", user, SourceServer::AlicePassword);
        EXPECT_EQ(KVLogon(&logon), KVResult::Ok);
    }

    SourceServer server;
    std::deque<Answer> answers;
    std::vector<std::string> messages;
};

TEST_F(SourceControl, AnIncidentsFileIsCheckedOutChangedAndCheckedIn)
{
    KSSourceList files;
    ASSERT_EQ(KVGetFileNames(Item("$/src").get(), &files), KVResult::Ok);
    ASSERT_THAT(Names(files), ElementsAre("$/src/main.c"));
    KSIncident incident;
    KSSource& file = incident.AddSource(CopyOf(*files.GetAt(0)));
    EXPECT_EQ(file.Version, 1);

    ASSERT_EQ(KVGetFile(&file, KVFlag::CheckOut), KVResult::Ok);
    EXPECT_TRUE(file.IsCheckedOut());
    ASSERT_EQ(file.LocalPath, server.WorkingDirectory("alice") / "src/main.c");
    int changed = -1;
    EXPECT_EQ(KVFileChanged(&file, &changed), KVResult::Ok);
    EXPECT_EQ(changed, 0);
    ASSERT_TRUE(core::WriteFile(file.LocalPath, "two"));
    EXPECT_EQ(KVFileChanged(&file, &changed), KVResult::Ok);
    EXPECT_EQ(changed, 1);

    Become("bob");
    const auto bobs = CopyOf(file);
    EXPECT_EQ(KVGetFile(bobs.get(), KVFlag::CheckOut), KVResult::GetFailed);
    EXPECT_THAT(messages, ElementsAre("$/src/main.c is checked out by alice."));
    EXPECT_EQ(KVPutFile(bobs.get(), KVFlag::CheckIn), KVResult::UpdateFailed);
    EXPECT_EQ(KVPutFile(bobs.get(), KVFlag::UndoCheckOut), KVResult::UndoFailed);
    ASSERT_EQ(KVGetFile(bobs.get(), 0), KVResult::Ok);
    EXPECT_EQ(bobs->User, "alice");
    EXPECT_EQ(bobs->CheckOutPath, file.LocalPath);
    EXPECT_EQ(core::ReadFile(bobs->LocalPath), "one");

    Become("alice");
    file.Comment = "Mend the crash\r\n\r\nIncident: 7\r\n";
    ASSERT_EQ(KVPutFile(&file, KVFlag::CheckIn), KVResult::Ok);
    EXPECT_EQ(file.State, SourceState::NotCheckedOut);
    EXPECT_EQ(file.VersionText, "2");
    EXPECT_EQ(server.Git({"log", "-1", "--format=%an <%ae>%n%B"}),
              "alice <alice@example.com>\nMend the crash\n\nIncident: 7\n");
    EXPECT_EQ(std::to_string(file.Date), server.Git({"log", "-1", "--format=%ct"}));

    KSSourceList history;
    ASSERT_EQ(KVFileHistory(&file, &history), KVResult::Ok);
    ASSERT_THAT(Lines(history), ElementsAre("2 alice action 20 [] Mend the crash\n\nIncident: 7",
                                            "1 carol action 3 [] First"));
    ASSERT_EQ(KVGetFile(history.GetAt(1), 0), KVResult::Ok);
    EXPECT_EQ(core::ReadFile(history.GetAt(1)->LocalPath), "one");

    Become("bob");
    ASSERT_EQ(KVGetFile(bobs.get(), KVFlag::CheckOut), KVResult::Ok);
    EXPECT_EQ(core::ReadFile(bobs->LocalPath), "two") << "a check-out takes the latest version";
}

TEST_F(SourceControl, AFetchedFileKeepsItsPathWhileThatHoldsItsVersion)
{
    server.Commit({{"README", "second"}});
    const TemporaryDirectory own;
    KVSetClient(own.Path().c_str());
    Become("alice");

    const auto file = Item("$/README");
    ASSERT_EQ(KVGetFile(file.get(), 0), KVResult::Ok);
    ASSERT_EQ(KVGetDetail(file.get()), KVResult::Ok);
    EXPECT_EQ(file->LocalPath, own / "README");

    file->Version = 1;
    ASSERT_EQ(KVGetDetail(file.get()), KVResult::Ok);
    EXPECT_EQ(file->VersionText, "1");
    EXPECT_EQ(file->Comment, "First");
    EXPECT_EQ(file->LocalPath, "");
}

TEST_F(SourceControl, YesAllAndNoAllHoldUntilTheTransactionEnds)
{
    KSSourceList files;
    for (const char* name : {"$/README", "$/src/main.c"}) {
        KSSource& file = files.Adopt(Item(name));
        ASSERT_EQ(KVGetFile(&file, 0), KVResult::Ok);
        ASSERT_TRUE(core::WriteFile(file.LocalPath, "mine"));
    }
    for (const Answer answer : {Answer::NoAll, Answer::YesAll}) {
        const KVTransaction transaction;
        answers = {answer};
        for (KSSource& file : files) {
            EXPECT_EQ(KVGetFile(&file, 0), KVResult::Ok);
            EXPECT_EQ(core::ReadFile(file.LocalPath).value() == "mine", answer == Answer::NoAll);
        }
    }
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(SourceControl, ProjectsTheirLabelsAndTheUsersCanBeMirrored)
{
    server.Git({"tag", "v1.0", "--message", "First release"});
    server.Git({"rm", "README"});
    server.Commit({{"doc/guide", "guide"}}, "Second");
    server.Git({"tag", "v1.1"});

    KSSource* root = nullptr;
    ASSERT_EQ(KVGetRoot(&root, 0), KVResult::Ok);
    ASSERT_THAT(Names(root->GetChildren()), ElementsAre("$/doc", "$/src"));
    EXPECT_FALSE(root->GetFlags() & KSSource::Part::Projects);
    const KSSource& source = *root->GetChildren().GetAt(1);
    EXPECT_TRUE(source.IsProject());
    EXPECT_TRUE(source.GetFlags() & KSSource::Part::Projects);

    KSSourceList projects, history;
    EXPECT_EQ(KVGetProjects(&source, &projects), KVResult::Ok);
    EXPECT_THAT(Names(projects), ElementsAre("$/src/ui"));
    EXPECT_EQ(KVFileHistory(&source, &history), KVResult::Ok);
    EXPECT_THAT(Lines(history),
                ElementsAre("1 carol action 2 [v1.1] ", "1 carol action 2 [v1.0] First release",
                            "1 carol action 4 [] First"));

    KSUserList users;
    EXPECT_EQ(KVGetUsers(&users), KVResult::Ok);
    ASSERT_EQ(users.GetCount(), 2u);
    EXPECT_EQ(users.GetAt(1)->UserID, "bob");
    EXPECT_EQ(users.GetAt(0)->Password, "");
}

TEST_F(SourceControl, OptionsShapeTheLocalCopy)
{
    std::ofstream(server.Directory() / "SRCSAFE.INI", std::ios::app)
        << "read_only_copy = yes\nVersion_Time = Yes\n";
    server.Commit({{"README", "second"}});
    Become("alice");
    const auto file = Item("$/README");
    int options = 0;
    ASSERT_EQ(KVOptions(file.get(), &options), KVResult::Ok);
    ASSERT_EQ(options, static_cast<int>(KVFlag::ReadOnlyCopy | KVFlag::VersionTime));

    const auto status = [&] {
        struct stat result {};
        EXPECT_EQ(stat(file->LocalPath.c_str(), &result), 0);
        return result;
    };
    ASSERT_EQ(KVGetFile(file.get(), options), KVResult::Ok);
    EXPECT_FALSE(status().st_mode & S_IWUSR);
    EXPECT_EQ(status().st_mtim.tv_sec, file->Date);
    EXPECT_EQ(status().st_mtim.tv_nsec, 0);
    ASSERT_EQ(KVGetFile(file.get(), KVFlag::CheckOut), KVResult::Ok);
    EXPECT_TRUE(status().st_mode & S_IWUSR);

    const fs::path copy = file->LocalPath;
    ASSERT_TRUE(core::WriteFile(copy, "third"));
    ASSERT_EQ(KVPutFile(file.get(), KVFlag::CheckIn | KVFlag::KeepCheckedOut | KVFlag::RemoveLocalCopy),
              KVResult::Ok);
    EXPECT_TRUE(file->IsCheckedOut());
    EXPECT_TRUE(fs::exists(copy));
    ASSERT_EQ(KVPutFile(file.get(), KVFlag::CheckIn | KVFlag::RemoveLocalCopy), KVResult::Ok);
    EXPECT_EQ(file->Version, 3);
    EXPECT_EQ(file->LocalPath, "");
    EXPECT_FALSE(fs::exists(copy));
}

TEST_F(SourceControl, TheFirstFileOfAnEmptyRepositoryIsAddedOnce)
{
    const SourceServer empty;
    KVSetServer(empty.Directory().c_str());
    Become("bob");
    KSSource* root = nullptr;
    ASSERT_EQ(KVGetRoot(&root, 0), KVResult::Ok);
    EXPECT_TRUE(root->GetChildren().IsEmpty());

    const auto file = Item("$/");
    file->LocalPath = server.Repository() / "README";
    ASSERT_EQ(KVAddFile(file.get()), KVResult::Ok);
    EXPECT_EQ(KVAddFile(file.get()), KVResult::UpdateFailed);
    EXPECT_EQ(KVRemoveFile(Item("$/README").get()), KVResult::Ok);
    EXPECT_EQ(empty.Git({"log", "--format=%an: %s"}), "bob: Add README");
    EXPECT_EQ(empty.Git({"status", "--porcelain"}), "");
    ASSERT_EQ(KVGetRoot(&root, 0), KVResult::Ok);
    EXPECT_THAT(Names(root->GetChildren()), ElementsAre("$/README"));
}

TEST_F(SourceControl, BadItemsHaveTheirCodes)
{
    EXPECT_EQ(KVGetFile(nullptr, 0), KVResult::NullArgument);
    EXPECT_EQ(KVGetProjects(Item("$/").get(), nullptr), KVResult::NullArgument);
    EXPECT_EQ(KVGetFile(Item("$/../users.txt").get(), 0), KVResult::InvalidItem);
    EXPECT_EQ(KVRemoveFile(Item("README").get()), KVResult::InvalidItem);
    EXPECT_EQ(KVGetFile(Item("$/missing").get(), 0), KVResult::InfoFailed);
    EXPECT_EQ(KVGetFile(Item("$/README", 2).get(), 0), KVResult::InfoFailed);
    EXPECT_EQ(KVGetFile(Item("$/src").get(), 0), KVResult::GetFailed);
    int changed = 0;
    EXPECT_EQ(KVFileChanged(Item("$/README").get(), &changed), KVResult::InvalidItem);
}

TEST_F(SourceControl, NoFileOfTheDatabaseNorWhatIsNoFileIsGotCheckedOutComparedAddedOrCheckedIn)
{
    const TemporaryDirectory directory;
    const RefusedPaths paths(directory / "korvane.db");
    std::map<std::string, std::string> items;
    for (const RefusedPath& c : paths.All())
        items[c.name] = "stored";
    server.Commit(items);
    const std::string log = server.Git({"log", "--format=%H"});
    const auto explained = [&](const RefusedPath& c) {
        return testing::Truly([&](const std::string& message) { return Explains(message, c); });
    };

    for (const RefusedPath& c : paths.All()) {
        messages.clear();
        KVSetClient(c.folder.c_str());
        Become("alice");
        const auto file = Item("$/" + c.name);
        EXPECT_EQ(KVGetFile(file.get(), 0), KVResult::GetFailed) << c.what;
        EXPECT_EQ(KVGetFile(file.get(), KVFlag::CheckOut), KVResult::GetFailed) << c.what;
        ASSERT_EQ(KVGetDetail(file.get()), KVResult::Ok);
        EXPECT_FALSE(file->IsCheckedOut()) << c.what;

        file->LocalPath = c.Path();
        int changed = 0;
        EXPECT_EQ(KVFileChanged(file.get(), &changed), KVResult::InfoFailed) << c.what;
        const auto folder = Item("$/src");
        folder->LocalPath = c.Path();
        EXPECT_EQ(KVAddFile(folder.get()), KVResult::UpdateFailed) << c.what;
        EXPECT_THAT(messages, testing::AllOf(testing::SizeIs(4), testing::Each(explained(c))));
    }

    // A claim names the copy to check in, and anybody on the team can write one.
    KVSetClient(nullptr);
    Become("alice");
    const auto readme = Item("$/README");
    ASSERT_EQ(KVGetFile(readme.get(), KVFlag::CheckOut), KVResult::Ok);
    const fs::path claim = *fs::directory_iterator(server.Directory() / "checkouts");
    const std::string text = core::ReadFile(claim).value();
    for (const RefusedPath& c : paths.All()) {
        messages.clear();
        std::string forged = text;
        ASSERT_TRUE(core::WriteFile(claim, forged.replace(forged.find(readme->LocalPath),
                                                          readme->LocalPath.size(), c.Path().string())));
        EXPECT_EQ(KVPutFile(readme.get(), KVFlag::CheckIn), KVResult::UpdateFailed) << c.what;
        EXPECT_THAT(messages, testing::ElementsAre(explained(c)));
    }
    EXPECT_EQ(server.Git({"log", "--format=%H"}), log);
    EXPECT_THAT(paths.Changes(), testing::IsEmpty());
}

} // namespace
