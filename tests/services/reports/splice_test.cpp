#include "services/reports/splice.h"

#include <gtest/gtest.h>

TEST(Splice, PutsTheConditionIntoTheOutermostWhereClause)
{
    const struct {
        const char* sql;
        const char* selection;
        const char* expected;
    } cases[] = {
        {"SELECT a FROM T ORDER BY a", " \t", "SELECT a FROM T ORDER BY a"},
        {"SELECT a FROM T", " where x = 1", "SELECT a FROM T WHERE x = 1"},
        {"SELECT a FROM T", "Whereabouts = 1", "SELECT a FROM T WHERE Whereabouts = 1"},
        {"SELECT a FROM T WHERE b OR c ORDER BY a", "x OR y",
         "SELECT a FROM T WHERE (b OR c) AND (x OR y) ORDER BY a"},
        {"select a from T where b group by a order by a", "x",
         "select a from T WHERE (b) AND (x) group by a order by a"},
        {"SELECT 'it''s WHERE (' FROM T ORDER BY 1", "x", "SELECT 'it''s WHERE (' FROM T WHERE x ORDER BY 1"},
        {"SELECT (SELECT b FROM U WHERE c ORDER BY b) FROM T", "x",
         "SELECT (SELECT b FROM U WHERE c ORDER BY b) FROM T WHERE x"},
        {"SELECT GroupID, Reorder, \"Order\" FROM Group_Security", "x",
         "SELECT GroupID, Reorder, \"Order\" FROM Group_Security WHERE x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reports::Splice(c.sql, reports::BareCondition(c.selection)), c.expected);
}
