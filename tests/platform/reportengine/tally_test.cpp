#include "platform/reportengine/source/tally.h"

#include <gmock/gmock.h>

using namespace reportengine;
using namespace testing;

namespace {

const Graph ByStatus{"Day", Pattern("{Status|None}"), "Incidents"};

Tally Count(std::vector<Row> rows, Period period)
{
    return CountRows({{"Day", "Status"}, std::move(rows)}, ByStatus, period);
}

} // namespace

TEST(Tally, PutsEachRowIntoItsPeriodAndKeepsQuietOnes)
{
    // A Saturday, the Sunday after it, and a Wednesday in the next year.
    const std::vector<Row> rows = {
        {"2024-12-28 23:59:59", ""}, {"2024-12-29 00:00:00", ""}, {"2025-01-01", ""}};
    const std::pair<Period, const char*> cases[] = {
        {Period::Day, "12/28/2024=1 12/29/2024=1 12/30/2024=0 12/31/2024=0 01/01/2025=1 "},
        {Period::Week, "12/22/2024=1 12/29/2024=2 "},
        {Period::Month, "Dec 2024=2 Jan 2025=1 "},
        {Period::Quarter, "Q4 2024=2 Q1 2025=1 "},
        {Period::Year, "2024=2 2025=1 "},
    };
    for (const auto& [period, expected] : cases) {
        const Tally tally = Count(rows, period);
        std::string totals;
        for (qsizetype index = 0; index < tally.periods.size(); ++index)
            totals +=
                tally.periods[index].toStdString() + "=" + std::to_string(tally.PeriodTotal(index)) + " ";
        EXPECT_EQ(totals, expected);
    }
}

TEST(Tally, CopesWithStrayDatesAndSpellings)
{
    const Tally tally = Count(
        {{"2025-01-01", "Open"}, {"9999-01-01", "OPEN"}, {"", "Closed"}, {"2025-01-01", ""}}, Period::Day);
    EXPECT_EQ(tally.series, QStringList({"Open", "None"}));
    EXPECT_THAT(tally.counts, ElementsAre(ElementsAre(1, 1), ElementsAre(1, 0)));
}
