#include "records/records.h"

#include <gtest/gtest.h>

namespace {

class Rights : public testing::Test {
protected:
    Rights()
    {
        for (const auto& [name, rights] : {std::pair{"Readers", Right::Fetch}, {"Editors", Right::Modify}}) {
            KSGroup& group = groups.AddNew();
            group.GroupID = name;
            group.Permissions = PermissionBits(KSGuarded::Incident, rights);
        }
        for (const auto& [path, group] : {std::pair{"/Tools", "readers"},
                                          {"/Tools/Editor", "Editors"},
                                          {"/Games", "Editors"},
                                          {"/Lost", "Missing"}})
            user.AddSecurityEntry(std::make_unique<KSSecurity>(path, group));
        user.GetSecurity().ResolveGroups(groups);
        user.GetSecurity().Normalize();
    }

    KSRights OnIncidentOf(const char* project) const
    {
        KSIncident incident;
        incident.ProjectName = project;
        user.StampRights(incident);
        return incident.Rights;
    }

    KSGroupList groups;
    KSUser user;
};

} // namespace

TEST_F(Rights, TheMostSpecificEntryWinsAndInheritsFromAbove)
{
    const struct {
        const char* project;
        KSRights expected;
    } cases[] = {
        {"/Tools/Editor/UI", Right::Fetch | Right::Modify},
        {"/tools/other", Right::Fetch},
        {"/ToolsOld", Right::All}, // a longer name is not a child
        {"/Games", Right::Modify}, // the same group, not widened here
        {"/Lost", Right::None},
        {"", Right::All},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OnIncidentOf(c.project), c.expected) << c.project;
}

TEST_F(Rights, ARestrictedListGrantsOnlyWhatItNames)
{
    user.GetSecurity().Restricted = true;
    user.GetSecurity().Normalize();
    EXPECT_EQ(OnIncidentOf("/Tools/Editor"), Right::Modify);
    EXPECT_EQ(OnIncidentOf("/Admin"), Right::None);
}

TEST_F(Rights, OnlyTheAdministratorEscapesTheEntries)
{
    KSAccount account;
    KSReport report;
    EXPECT_EQ(user.StampRights(account), Right::None);
    EXPECT_EQ(user.StampRights(report), Right::Fetch);
    groups.DeleteAll();
    EXPECT_EQ(OnIncidentOf("/Games"), Right::None);

    user.Administrator = true;
    EXPECT_EQ(user.StampRights(report) & OnIncidentOf("/Games"), Right::All);
}
