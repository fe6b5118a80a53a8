#include "platform/reportengine/source/reportfile.h"

#include "platform/reportengine/failure.h"

#include <gmock/gmock.h>

using namespace reportengine;
using namespace testing;

TEST(ReportFile, JoinsContinuedLinesAndTurnsSubreportValuesIntoParameters)
{
    const ReportFile report = ParseReport("\xEF\xBB\xBF# A comment\r\n"
                                          "[report]\r\nquery = SELECT A\r\n\r\n\tFROM T WHERE B = '--;'\r\n"
                                          "heading = {A}\n"
                                          "[subreport]\nquery = SELECT C FROM U WHERE C = {A} AND D = '{A}'\n"
                                          "[columns]\nSum (net) (25, right) = {C}",
                                          "r");
    EXPECT_EQ(report.query, "SELECT A FROM T WHERE B = '--;'");
    ASSERT_THAT(report.subreports, SizeIs(1));
    const Subreport& subreport = report.subreports.front();
    EXPECT_EQ(subreport.query, "SELECT C FROM U WHERE C = ? AND D = '{A}'");
    EXPECT_THAT(subreport.parameters, ElementsAre("A"));
    ASSERT_THAT(subreport.columns, SizeIs(1));
    EXPECT_EQ(subreport.columns[0].label, "Sum (net)");
    EXPECT_EQ(subreport.columns[0].share, 25);
    EXPECT_TRUE(subreport.columns[0].alignRight);
}

TEST(ReportFile, SaysWhereAndWhatTheMistakeIs)
{
    const std::string start = "[report]\nquery = SELECT A FROM T\n";
    const std::pair<std::string, const char*> cases[] = {
        {"", "r: the report has no query"},
        {"title = x", "r, line 1: expected [report]"},
        {"[report]\nquery = DELETE FROM T", "line 2: a query must begin with SELECT"},
        {"[report]\nquery = SELECT 1; DELETE FROM T", "one statement"},
        {"[report]\nquery = SELECT A FROM T -- all", "without comments"},
        {start, "exactly one of"},
        {start + "heading = {A}\n[graph]\ndate = A", "exactly one of"},
        {start + "colour = red", "line 3: this section has no setting 'colour'"},
        {start + "[rows]", "no section [rows]"},
        {start + "[columns]\nA (0) = {A}", "line 4: a column's options"},
        {start + "[columns]\nA = {A", "not closed"},
        {start + "[columns]\nA = [{A}", "do not pair"},
        {start + "[columns]\nA = {A:roman}", "no format 'roman'"},
        {start + "[graph]\nunit = x", "no date"},
        {start + "heading = x\n[subreport]\nquery = SELECT 1", "needs a query and [columns]"},
    };
    for (const auto& [text, reason] : cases)
        EXPECT_THAT([&text = text] { ParseReport(text, "r"); }, ThrowsMessage<Failure>(HasSubstr(reason)))
            << text;
}

TEST(Pattern, FillsInValuesWithoutReadingThemAsPatterns)
{
    const Rows result{{"name", "none", "day", "rate"}, {{"{none} [x]", "", "2025-03-04 05:06:07", "7.5"}}};
    const std::pair<const char*, const char*> cases[] = {
        {"{Name}", "{none} [x]"},
        {"a[, {None}][, {Rate}]", "a, 7.5"},
        {"{None} {None|Nothing: 0}", "Nothing: 0"},
        {"{Day:date}/{Day:time}/{None:date}", "03/04/2025/03/04/2025 05:06/"},
        {"{Rate:money} {Rate:yesno} {None:yesno}", "7.50 Yes No"},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(Pattern(pattern).Fill(result, result.rows[0]), expected) << pattern;
    EXPECT_THROW(Pattern("{Other}").Fill(result, result.rows[0]), Failure);
}
