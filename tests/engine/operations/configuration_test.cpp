#include "tests/engine/enginetest.h"

#include "records/util/datetime.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Configuration : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_EQ(KEFetchConfiguration(&configuration, nullptr, KEFlag::All), KEResult::Ok);
    }

    KSConfiguration configuration;
};
INSTANTIATE_TEST_SUITE_P(, Configuration, BothDatabases(), DatabaseName);

TEST_P(Configuration, IsRewrittenWithItsLists)
{
    EXPECT_EQ(configuration.AdministratorID, "admin");
    const int statuses = database.Count("Status_Type");
    const int relations = database.Count("Related_Type");
    configuration.GetParameters(ParameterKind::Status)->RemoveAt(0);
    configuration.ArchivePeriod = KSDateTime::FromLocal(2001, 3, 4, 5, 6, 7);

    ASSERT_EQ(KEModifyConfiguration(&configuration, nullptr, KEFlag::All), KEResult::Ok);
    EXPECT_EQ(database.Count("Status_Type"), statuses - 1);
    EXPECT_EQ(database.Count("Related_Type"), relations);
    EXPECT_EQ(database.Value("SELECT ArchivePeriod FROM Defaults"), "2001-03-04 05:06:07");
    EXPECT_THAT(
        database.Rows("SELECT Type, Action, Description FROM Notify_Trigger ORDER BY ts"),
        ElementsAre("8|3|Configuration change", "8|1|Configuration change", "8|2|Configuration change"));
}

TEST_P(Configuration, RewritesOnlyTheListsThatItRead)
{
    KESetAutoNotify(0);
    const auto counts = [&] {
        return std::pair(database.Count("Status_Type"), database.Count("Contact_Type"));
    };
    const struct {
        const char* what;
        KEFlags read;
        std::pair<int, int> change;
    } cases[] = {
        {"no list read", KEFlag::Row, {1, 0}},
        {"the statuses read", KEFlag::Row | KEConfigurationSet::IncidentTypes, {0, 0}},
        {"every list read", KEFlag::All, {0, -1}},
    };
    for (const auto& c : cases) {
        KSConfiguration held;
        ASSERT_EQ(KEFetchConfiguration(&held, nullptr, c.read), KEResult::Ok) << c.what;
        auto added = std::make_unique<KSParameter>();
        added->Name = std::string("Added when ") + c.what;
        held.AddParameter(ParameterKind::Status, std::move(added));
        if (c.read & KEConfigurationSet::IncidentTypes)
            held.GetParameters(ParameterKind::Status)->RemoveAt(0);
        if (c.read & KEConfigurationSet::ContactTypes)
            held.GetParameters(ParameterKind::ContactType)->RemoveAt(0);

        const auto before = counts();
        for (int save = 0; save < 2; ++save)
            ASSERT_EQ(KEModifyConfiguration(&held, nullptr, KEFlag::All), KEResult::Ok) << c.what;
        EXPECT_EQ(counts(), std::pair(before.first + c.change.first, before.second + c.change.second))
            << c.what;
    }
}

TEST_P(Configuration, FetchFollowsTheListsAndKeepsTheirRecords)
{
    KSParameterList& statuses = *configuration.GetParameters(ParameterKind::Status);
    const KSRef<KSParameter> kept = statuses.GetAt(0);
    database.Execute("DELETE FROM Status_Type WHERE Name <> ?", {kept->Name});
    database.Execute("INSERT INTO Status_Type (Name) VALUES ('Zzz')");

    ASSERT_EQ(KEFetchConfiguration(&configuration, nullptr, KEConfigurationSet::IncidentTypes), KEResult::Ok);
    ASSERT_EQ(statuses.GetCount(), 2U);
    EXPECT_EQ(statuses.GetAt(0), kept.Get());
    EXPECT_EQ(statuses.GetAt(1)->Weight, NullDouble);
}

TEST_P(Configuration, AnOldCopyCannotSetTheCountersBack)
{
    database.Execute(
        "UPDATE Defaults SET NextIncidentID = 70, NextContactID = 80, NextStamp = '0000000000000041'");
    configuration.NextContactID = 500;
    KESetAutoNotify(0);

    ASSERT_EQ(KEModifyConfiguration(&configuration, nullptr, KEFlag::Row), KEResult::Ok);
    EXPECT_EQ(database.Value("SELECT NextIncidentID, NextContactID, NextStamp FROM Defaults"),
              "70|500|0000000000000041");
    EXPECT_GT(database.Count("Status_Type"), 0);
}

TEST_P(Configuration, IsDeletedAndInsertedWhole)
{
    KESetAutoNotify(0);
    const auto before = database.Contents();
    KSConfiguration empty;
    ASSERT_EQ(KEDeleteConfiguration(&empty, "", KEFlag::Row), KEResult::Ok);
    for (const char* table : {"Defaults", "Contact_Type", "Related_Type", "Status_Type"})
        EXPECT_EQ(database.Count(table), 0) << table;
    EXPECT_EQ(KEFetchConfiguration(&empty, nullptr, KEFlag::All), KEResult::NotFound);

    ASSERT_EQ(KEInsertConfiguration(&configuration, KEFlag::All), KEResult::Ok);
    EXPECT_EQ(database.Contents(), before);
}

TEST_P(Configuration, EveryKindOfParameterHasItsTable)
{
    for (int kind = 0; kind < ParameterKind::Count; ++kind) {
        KSParameter parameter;
        parameter.Name = "It's new";
        parameter.Weight = 0.1;
        ASSERT_EQ(KEInsertParameter(&parameter, kind, KEFlag::Row), KEResult::Ok) << kind;
        parameter.Weight = -1234.5678;
        ASSERT_EQ(KEModifyParameter(&parameter, kind, nullptr, KEFlag::Row), KEResult::Ok) << kind;
    }
    EXPECT_EQ(database.Count("PrintCartridge_Type"), 1);
    EXPECT_EQ(TakeTriggers().front(), "admin|8|1|Configuration|Configuration change");

    KSParameter parameter;
    parameter.Name = "IT'S NEW";
    ASSERT_EQ(KEFetchParameter(&parameter, nullptr, ParameterKind::Network, nullptr, FreshRow), KEResult::Ok);
    EXPECT_EQ(parameter.Weight, -1234.5678);
    ASSERT_EQ(KEDeleteParameter(&parameter, ParameterKind::Network, nullptr, KEFlag::Row), KEResult::Ok);
    KSParameterList list;
    ASSERT_EQ(KEFetchParameters(&list, nullptr, ParameterKind::Network, nullptr, KEFlag::Row), KEResult::Ok);
    EXPECT_TRUE(list.IsEmpty());

    for (const int kind : {-1, ParameterKind::Count})
        EXPECT_EQ(KEInsertParameter(&parameter, kind, KEFlag::Row), Reported);
}

TEST_P(Configuration, IsForTheAdministratorAloneToChange)
{
    AddUser("ann", {});
    ASSERT_EQ(Logon("ann"), KEResult::Ok);
    KSParameter& status = *configuration.GetParameters(ParameterKind::Status)->GetAt(0);

    EXPECT_EQ(KEModifyConfiguration(&configuration, nullptr, KEFlag::All), KEResult::NoRight);
    EXPECT_EQ(KEDeleteParameter(&status, ParameterKind::Status, nullptr, KEFlag::Row), KEResult::NoRight);
    EXPECT_THAT(TakeTriggers(), IsEmpty());
}

} // namespace
