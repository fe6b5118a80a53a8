// Reports are the plainest entity, so they also show how texts travel and where fetched rows go.
#include "tests/engine/enginetest.h"

namespace {

class Reports : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        database.Execute("DELETE FROM Report");
    }

    void Insert(const std::string& name, const std::string& description = {})
    {
        KSReport report;
        report.Name = name;
        report.Description = description;
        ASSERT_EQ(KEInsertReport(&report, KEFlag::Row), KEResult::Ok);
    }
};
INSTANTIATE_TEST_SUITE_P(, Reports, BothDatabases(), DatabaseName);

TEST_P(Reports, AreFoundByTheirKeyNumbersAfterAFetch)
{
    KSReport report(ReportEntity::Incidents, ReportFormat::Verbose);
    report.Name = "Incidents";
    ASSERT_EQ(KEInsertReport(&report, KEFlag::Row), KEResult::Ok);
    report.FileName = "incidents.rpt";
    ASSERT_EQ(KEModifyReport(&report, nullptr, KEFlag::Row), KEResult::Ok);
    KSReport graph(ReportEntity::Incidents);
    graph.Name = "Graph";
    graph.Graph = 200;
    ASSERT_EQ(KEInsertReport(&graph, KEFlag::Row), KEResult::Ok);

    KSReportList reports;
    ASSERT_EQ(KEFetchReports(&reports, nullptr, nullptr, KEFlag::Row), KEResult::Ok);
    ASSERT_TRUE(reports.FindById(ReportEntity::Incidents));
    EXPECT_EQ(reports.FindById(ReportEntity::Incidents)->FileName, "incidents.rpt");
    EXPECT_EQ(reports.Find(graph), reports.FindByName("Graph"));

    ASSERT_EQ(KEDeleteReport(&graph, nullptr, KEFlag::Row), KEResult::Ok);
    ASSERT_EQ(KEDeleteReport(&report, nullptr, 0), KEResult::Ok);
    EXPECT_THAT(database.Rows("SELECT Name FROM Report"), testing::ElementsAre("Incidents"));
    EXPECT_THAT(TakeTriggers(), testing::IsEmpty());
}

TEST_P(Reports, TextsComeBackExactly)
{
    std::string huge;
    while (huge.size() < 300'000)
        huge += "Größe € 𝄞 " + std::to_string(huge.size()) + "\r\n";
    std::vector<std::string> texts{"",
                                   " padded ",
                                   "'; DROP TABLE Report; --",
                                   "a\\'b\"c $USERID #1# ? {fn X}",
                                   "X'00'",
                                   "line\nline\r\n",
                                   huge,
                                   huge.substr(0, huge.find("\r\n", 9000))};
    for (const std::size_t length : {4094, 4095, 4096, 4097, 8192})
        texts.push_back(std::string(length - 1, 'x') + "!");
    for (std::size_t i = 0; i < texts.size(); ++i)
        Insert(std::to_string(i), texts[i]);

    KSReportList reports;
    ASSERT_EQ(KEFetchReports(&reports, nullptr, nullptr, KEFlag::Row), KEResult::Ok);
    ASSERT_EQ(reports.GetCount(), texts.size());
    for (const KSReport& report : reports)
        EXPECT_TRUE(report.Description == texts[std::stoul(report.Name)]) << report.Name;
    EXPECT_EQ(database.Count("Report WHERE Description IS NULL"), 1);
}

TEST_P(Reports, TextsThatDoNotFitAreRefused)
{
    std::string longest;
    for (int i = 0; i < 32; ++i)
        longest += "ä";
    Insert(longest);

    for (const std::string& name : {longest + "x", longest + " ", std::string("a\0b", 3)}) {
        KSReport report;
        report.Name = name;
        EXPECT_EQ(KEInsertReport(&report, KEFlag::Row), Reported);
    }
    EXPECT_EQ(errors.at(0).Message, "Name can hold at most 32 characters.");
    EXPECT_THAT(database.Rows("SELECT Name FROM Report"), testing::ElementsAre(longest));
}

TEST_P(Reports, HeldRecordsAreReusedAndRefreshedOnlyOnRequest)
{
    Insert("Held", "stored");
    Insert("Other");
    KSReportList cache;
    KSReport& held = cache.AddNew();
    held.Name = "HELD";
    held.Description = "edited";
    held.SetState(RecordBit::Row);

    {
        KSReportList list;
        ASSERT_EQ(KEFetchReports(&list, &cache, nullptr, KEFlag::Row), KEResult::Ok);
        EXPECT_EQ(list.FindByName("Held"), &held);
        EXPECT_TRUE(list.Owns(*list.FindByName("Other")));
    }
    EXPECT_EQ(cache.GetCount(), 1U);
    EXPECT_EQ(held.Description, "edited");
    EXPECT_EQ(held.GetState(), RecordBit::Row) << "the edit is still to be saved";

    {
        KSReportList list;
        ASSERT_EQ(KEFetchReports(&list, &cache, nullptr, FreshRow | KEFlag::AddToLookup), KEResult::Ok);
        EXPECT_EQ(list.GetCount(), 2U);
    }
    EXPECT_EQ(cache.GetCount(), 2U);
    EXPECT_EQ(held.Description, "stored");
    EXPECT_EQ(held.GetState(), 0U);

    Insert("Third");
    ASSERT_EQ(KEFetchReports(&cache, &cache, nullptr, FreshRow), KEResult::Ok);
    EXPECT_EQ(cache.GetCount(), 3U);
}

TEST_P(Reports, ProgressHandlerEndsAFetchWithTheRowsTaken)
{
    Insert("One");
    Insert("Two");
    Insert("Three");
    static int calls;
    calls = 0;
    KESetProgressHandler([](int, int, int, long, long) { return ++calls >= 2 ? 1 : 0; });

    KSReportList reports;
    EXPECT_EQ(KEFetchReports(&reports, nullptr, nullptr, KEFlag::Row), KEResult::Ok);
    EXPECT_EQ(reports.GetCount(), 1U);
    EXPECT_EQ(Logon(), KEResult::Ok) << "the engine's own fetches cannot be stopped";
}

} // namespace
