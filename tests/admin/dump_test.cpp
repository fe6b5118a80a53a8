// Dumping and loading the whole data source.
#include "tests/admin/consoletest.h"

#include "desktop/framework/app/session.h"
#include "engine/dataset/dataset.h"
#include "platform/core/files.h"
#include "tests/support/framework/refusedchoices.h"

namespace {

class Dumps : public ConsoleTest {
protected:
    Dumps()
    {
        StoreIncident("Crash on save", StoreProject("/Editor"));
        StoreGroup("Readers");
        StoreUser("bob");
        Dump(file);
    }

    /// The bytes of the dump after a change to its records.
    std::string Altered(const std::function<void(KSDataSet&)>& change)
    {
        KSDataSet set;
        EXPECT_EQ(set.Open(file), 0);
        change(set);
        EXPECT_EQ(set.Create(other), 0);
        return core::ReadFile(other).value();
    }

    const std::filesystem::path file = Scratch() / "all.dmp";
    const std::filesystem::path other = Scratch() / "other.dmp";
};

TEST_F(Dumps, ALoadLeavesNoStaleRecordBehind)
{
    EXPECT_TRUE(IsPrivate(file));
    StoreGroup("Later");
    Click(Open(Cmd::WindowGroups, "Readers"), "incidentsDelete");

    ExpectDialog("Import Dataset", [](QDialog& dialog) {
        Choose(dialog, "dataset", "Korvane");
        Click(dialog, "ok");
    });
    ExpectMessage("will destroy all previous data", ui::Answer::Yes);
    ExpectFileDialog(file);
    ExpectMessage("Group 'Readers' has changed", ui::Answer::No);
    Trigger(Cmd::Import);

    EXPECT_THAT(Captions(),
                testing::UnorderedElementsAre("Groups - (1 items found)", "Users - (2 items found)"));
    EXPECT_THAT(ItemsOf(List(Cmd::WindowGroups), "list"), ElementsAre("Readers"));
    const auto loaded = database.Contents();
    Exit();
    EXPECT_EQ(database.Contents(), loaded);
    EXPECT_THAT(database.Rows("SELECT GroupID, IncidentDelete FROM Group_Security"),
                ElementsAre("Readers|0"));
}

TEST_F(Dumps, ABadDumpIsRefusedAndChangesNothing)
{
    const std::string whole = core::ReadFile(file).value();
    const std::pair<std::string, const char*> cases[] = {
        {whole.substr(0, whole.size() / 2), "is cut off or damaged"},
        {whole.substr(0, whole.size() - 2), "is cut off or damaged"},
        {"Dear diary", "is no Korvane dump"},
        {Altered([](KSDataSet& set) { set.Users.FindByName("admin")->Lock(); }), "missing or locked"},
        {Altered([](KSDataSet& set) { set.Configuration.AdministratorID = "nobody"; }), "missing or locked"},
        {Altered([](KSDataSet& set) { set.Groups.AddNew().GroupID = "Readers"; }), "is unchanged"},
    };
    StoreGroup("Later");
    const auto before = database.Contents();
    for (const auto& [bytes, message] : cases) {
        ASSERT_TRUE(core::WriteFile(other, bytes));
        ExpectMessage(message);
        Load(other);
        VerifyExpectations();
        EXPECT_EQ(database.Contents(), before) << message;
    }

    ExpectMessage("will destroy all previous data", ui::Answer::No);
    Trigger(Cmd::LoadDatasource);
    ExpectDialog("Korvane", [](QDialog&) { Press("Return"); });
    Trigger(Cmd::LoadDatasource);
    Load({});
    EXPECT_EQ(database.Contents(), before);
    EXPECT_EQ(App().Cache().Groups.GetCount(), 2U);
}

TEST_F(Dumps, AFailedDumpSaysSoAndKeepsTheOldFile)
{
    const auto old = core::ReadFile(file);
    database.Execute("DROP TABLE Report");
    ExpectFileDialog(file);
    ExpectMessage("already exists", ui::Answer::Yes);
    ExpectMessage("No dump has been written.");
    Trigger(Cmd::DumpDatasource);
    EXPECT_EQ(core::ReadFile(file), old);
}

TEST_F(Dumps, NoDumpGoesOverOrComesFromAFileOfTheDatabase)
{
    const RefusedPaths refused(database.File(), {.links = Scratch() / "refused", .extension = ".dmp"});
    const auto before = database.Contents();
    for (const RefusedPath& path : Choosable(refused, FileChoice::ToSaveWithItsExtension)) {
        ExpectRefusedChoice(*this, path, FileChoice::ToSaveWithItsExtension);
        Trigger(Cmd::DumpDatasource);
        VerifyExpectations();
    }
    for (const RefusedPath& path : Choosable(refused, FileChoice::ToOpen)) {
        ExpectMessage("will destroy all previous data", ui::Answer::Yes);
        ExpectRefusedChoice(*this, path, FileChoice::ToOpen);
        Trigger(Cmd::LoadDatasource);
        VerifyExpectations();
    }
    EXPECT_TRUE(App().Session().IsLoggedOn());
    EXPECT_EQ(database.Contents(), before);
    EXPECT_EQ(refused.Changes(), "");
}

TEST_F(Dumps, AnotherAdministratorsDumpEndsTheSession)
{
    Altered([](KSDataSet& set) { set.Configuration.AdministratorID = "bob"; });
    ExpectMessage(R"(Its administrator is now "bob")");
    Load(other);
    EXPECT_FALSE(App().Session().IsLoggedOn());
    ExpectLogon("bob");
    Trigger(Cmd::Logon);
    EXPECT_TRUE(App().Cache().Users.FindByName("bob")->Administrator);
}

TEST_F(Dumps, EachStageOfTheProgressEndsAtItsTotal)
{
    struct Stages : KSDataSetObserver {
        void Begin(std::size_t total) override { stages.push_back({total, 0}); }
        void ShowPhase(KSTag, KSDataSetPhase) override {}
        void ShowProgress(std::size_t count) override { stages.back().second = count; }
        std::vector<std::pair<std::size_t, std::size_t>> stages;
    } observer;

    for (const auto operation : {&KSDataSet::Save, &KSDataSet::Load}) {
        KSDataSet set;
        set.Observer = &observer;
        ASSERT_EQ((set.*operation)(other), 0);
    }
    ASSERT_EQ(observer.stages.size(), 4U);
    for (const auto& [total, reached] : observer.stages) {
        EXPECT_LE(reached, total);
        EXPECT_GE(reached, total * 95 / 100);
    }
}

} // namespace
