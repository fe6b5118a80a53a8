#include "desktop/framework/reports/proposeddates.h"

KSProposedDates::KSProposedDates(QDate today)
    : firstStart(today.year(), today.month(), 1), firstEnd(firstStart.addMonths(1))
{
    constexpr int DaysPerWeek = 7;
    constexpr int April = 4;
    const QDate sunday = today.addDays(-(today.dayOfWeek() % DaysPerWeek));
    const QDate newYear(today.year(), 1, 1);

    starts = {today, today.addDays(-1), sunday, firstStart, firstStart.addMonths(-1)};
    if (today.month() >= April)
        starts.insert(newYear);
    ends = {today.addDays(1), sunday.addDays(DaysPerWeek), firstEnd, newYear.addYears(1)};
}
