#include "records/records.h"

#include <gtest/gtest.h>

namespace {

class Projects : public testing::Test {
protected:
    Projects()
    {
        for (const char* path : {"/A", "/A/B", "/A/B/D", "/A/E", "/AB"})
            projects.AddNew().SetPath(path);
        projects.LinkParents(projects);

        auto version = std::make_unique<KSVersion>();
        version->VersionName = "1.0";
        At("/A").AddVersion(std::move(version), true);
        incident.ProjectName = "/a/b/d";
        incident.VersionName = "1.0";
        incident.LinkProject(projects);
    }

    KSProject& At(const char* path) { return *projects.FindByName(path); }

    KSProjectList projects;
    KSIncident incident;
};

} // namespace

TEST_F(Projects, RenamesAndMovesCarryEveryCopyOfThePath)
{
    KSProject& project = At("/A/B");
    const auto expectAt = [&](const std::string& path) {
        EXPECT_EQ(project.Name, path);
        EXPECT_EQ(incident.ProjectName, path + "/D");
        EXPECT_EQ(incident.GetVersion()->ProjectName, path + "/D");
    };
    project.SetName("C");
    expectAt("/A/C");
    ASSERT_TRUE(At("/AB").AddChild(project));
    expectAt("/AB/C");
    EXPECT_EQ(At("/A").GetChildren().GetCount(), 1U);
    project.RemoveFromParent();
    project.SetName("/X");
    expectAt("/X");
    EXPECT_EQ(project.GetParentPath(), "");
    EXPECT_FALSE(At("/X/D").AddChild(project));
    expectAt("/X");
}

TEST_F(Projects, AChangedKeyMarksWhatHoldsThePath)
{
    At("/A/B").SetState(RecordBit::RowAndKey, true);
    EXPECT_EQ(At("/A/B").GetState(), 0x4013U);
    EXPECT_EQ(At("/A/B/D").GetState(), 0x4013U);
    EXPECT_EQ(incident.GetState(), RecordBit::Row);
    EXPECT_EQ(incident.GetVersion()->GetState(), RecordBit::RowAndKey);
    EXPECT_EQ(At("/A/E").GetState(), 0U);
}

TEST_F(Projects, ContainsTestsAtASeparator)
{
    const struct {
        const char* path;
        bool below;
        bool child;
    } cases[] = {{"/A", true, false},
                 {"/a/b", true, true},
                 {"/A/B/D", true, false},
                 {"/AB", false, false},
                 {"", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(At("/A").Contains(c.path), c.below) << c.path;
        EXPECT_EQ(At("/A").Contains(c.path, true), c.child) << c.path;
    }
}

TEST_F(Projects, SelectSubtreeVisitsEveryChild)
{
    for (const auto& [depth, count] : {std::pair{KSProject::WholeSubtree, 4U}, {2, 3U}, {1, 1U}}) {
        KSProjectList selection;
        At("/A").SelectSubtree(nullptr, selection, depth);
        EXPECT_EQ(selection.GetCount(), count) << depth;
    }
}

TEST_F(Projects, AnIncidentBelongsToOneProjectAndVersion)
{
    const KSVersion& version = *incident.GetVersion();
    incident.SetProject(At("/AB"));
    EXPECT_TRUE(At("/A/B/D").GetIncidents().IsEmpty() && version.GetIncidents().IsEmpty());
    At("/AB").RemoveAllIncidents();
    EXPECT_EQ(incident.ProjectName + incident.VersionName, "");
}

TEST_F(Projects, ADestroyedRecordLeavesNoLinkAndErasesNoName)
{
    KSProject& top = At("/A");
    auto account = std::make_unique<KSAccount>();
    account->Code = "ACME";
    top.SetAccount(*account, true);
    top.AddRelatedProject(At("/A/B/D"), "Uses");
    top.AddRelatedProject(At("/AB"), "Replaces");

    projects.Remove(At("/A/B/D"));
    EXPECT_FALSE(incident.GetProject() || incident.GetVersion());
    EXPECT_EQ(incident.ProjectName + " " + incident.VersionName, "/A/B/D 1.0");
    EXPECT_EQ(account->GetProjects().GetCount(), 3U);
    ASSERT_EQ(top.GetRelations().GetCount(), 1U);
    EXPECT_EQ(top.RelationTo(At("/AB"))->Type, "Replaces");

    account.reset();
    EXPECT_FALSE(top.GetAccount());
    EXPECT_EQ(At("/A/E").AccountCode, "ACME");
}
