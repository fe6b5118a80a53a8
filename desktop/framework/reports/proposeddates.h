// The dates that are offered for the start and the end of a graph.
#pragma once

#include <QDate>

#include <set>

struct KSProposedDates {
    explicit KSProposedDates(QDate today);

    std::set<QDate> starts;
    std::set<QDate> ends;

    /// The ones that are chosen at first: the present month.
    QDate firstStart;
    QDate firstEnd;
};
