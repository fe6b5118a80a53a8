// Every shipped report over the example that the wizard loads: more rows than one page holds, and texts
// that others write.
#include "engine/dataset/dataset.h"
#include "platform/core/installation.h"
#include "records/util/datetime.h"
#include "tests/services/reports/reporttest.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

class ExampleReports : public ReportTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(KELogon(&logon), KEResult::Ok);
        KSDataSet example;
        ASSERT_EQ(example.Open(core::DataDirectory() / "examples" / "larkspur.example"), KSResult::Ok);
        example.Relink();
        KSUser& administrator = example.Users.AddNew();
        administrator.UserID = TestDatabase::Administrator;
        administrator.Password = TestDatabase::Password;
        example.Configuration.AdministratorID = TestDatabase::Administrator;
        // As the wizard does, the definitions of a new data source stay.
        ASSERT_EQ(KEFetchReports(&example.Reports, nullptr, nullptr, KEFlag::Row), KEResult::Ok);
        example.Reports.SetFlagsAll(RecordBit::NotStored);
        ASSERT_EQ(example.ReplaceAll(), KSResult::Ok);

        ASSERT_EQ(KEFetchReports(&definitions, nullptr, nullptr, KEFlag::Row), KEResult::Ok);
        ASSERT_EQ(KRLogon(&logon), KRResult::Ok);
    }

    std::vector<std::string> Printed(const KSReport& report)
    {
        SCOPED_TRACE(report.Name);
        Print([&] { return KRPrintReport(&report, nullptr, 0); });
        return printer.TakePages();
    }
};

INSTANTIATE_TEST_SUITE_P(, ExampleReports, BothDatabases(), DatabaseName);

} // namespace

TEST_P(ExampleReports, EachShowsEveryRecordOnNumberedPages)
{
    const std::map<std::string, std::vector<const char*>> expected = {
        {"Account List", {"HARBOR Harborlight Marine Supply priya", "3 records"}},
        {"Account Details", {"HARBOR — Harborlight Marine Supply", "3 records"}},
        {"Contact List", {"Harborlight Marine Supply"}},
        {"Contact Details", {"Harborlight Marine Supply"}},
        {"Incident List", {"22 records"}},
        {"Incident Details", {"22 records"}},
        {"Project List", {"7 records"}},
        {"Project Details", {"7 records"}},
        {"Group List", {"Support Desk", "3 records"}},
        {"Group Details", {"Support Desk", "3 records"}},
        {"User List", {"mara", "6 records"}},
        {"User Details", {"mara", "6 records"}},
        {"Incidents by Status", {"Open", "Total"}},
        {"Incidents by Priority", {"Urgent", "Total"}},
        {"Incidents by Severity", {"Critical", "Total"}},
        {"Incidents over Time", {"Total"}},
        {"Incident Changes", {"Total"}},
    };
    ASSERT_EQ(definitions.GetCount(), expected.size());
    for (const KSReport& report : definitions) {
        const std::vector<std::string> pages = Printed(report);
        ASSERT_FALSE(pages.empty()) << report.Name;
        std::string text;
        for (std::size_t page = 0; page < pages.size(); ++page) {
            const std::string number =
                "Page " + std::to_string(page + 1) + " of " + std::to_string(pages.size());
            EXPECT_THAT(pages[page], HasSubstr(number)) << report.Name;
            text += pages[page];
        }
        EXPECT_THAT(text, Not(HasSubstr("There is nothing to show."))) << report.Name;
        for (const char* line : expected.at(report.Name))
            EXPECT_THAT(text, HasSubstr(line)) << report.Name;
    }
}

TEST_P(ExampleReports, EveryKindOfGraphDrawsItInEveryPeriod)
{
    // What only that kind shows: the top of its axis, which follows the legend, or the labels of its pies.
    const struct {
        std::int32_t chart;
        const char* mark;
    } charts[] = {
        {ReportChart::SideBySide, R"(Closed\s+5\s)"},   {ReportChart::Stacked, R"(Closed\s+8\s)"},
        {ReportChart::Percent, R"(Closed\s+100%\s)"},   {ReportChart::Bars3D, R"(Closed\s+5\s)"},
        {ReportChart::SideBySide3D, R"(Closed\s+5\s)"}, {ReportChart::Stacked3D, R"(Closed\s+8\s)"},
        {ReportChart::Percent3D, R"(Closed\s+100%\s)"}, {ReportChart::Pie, R"(Closed: 10 \(45%\))"},
        {ReportChart::Pies, R"(Dec 2026 \(8\))"},       {ReportChart::ProportionalPies, R"(Dec 2026 \(8\))"},
        {ReportChart::Line, R"(Closed\s+6\s)"},         {ReportChart::Area, R"(Closed\s+8\s)"},
    };
    KSReport& graph = *definitions.FindByName("Incidents by Status");
    graph.Period = ReportPeriod::Monthly;
    for (const auto& c : charts) {
        graph.ChartType = c.chart;
        EXPECT_THAT(Printed(graph).at(0), ContainsRegex(c.mark)) << c.chart;
    }

    const struct {
        std::int32_t period;
        const char* first;
    } periods[] = {
        {ReportPeriod::Daily, "09/01/2026 0 0 0 0 1 1\n"}, {ReportPeriod::Weekly, "08/30/2026 0 0 0 0 2 2\n"},
        {ReportPeriod::Monthly, "Sep 2026 0 0 1 0 5 6\n"}, {ReportPeriod::Quarterly, "Q3 2026 0 0 1 0 5 6\n"},
        {ReportPeriod::Yearly, "2026 4 5 1 2 10 22\n"},
    };
    graph.ChartType = ReportChart::Stacked;
    for (const auto& p : periods) {
        graph.Period = p.period;
        const std::vector<std::string> pages = Printed(graph);
        EXPECT_THAT(pages.back(), AllOf(HasSubstr(p.first), HasSubstr("Total 4 5 1 2 10 22\n"))) << p.period;
    }
}
