// The fixture that runs one test body on both databases:
//
//     using Incidents = DatabaseTest;
//     INSTANTIATE_TEST_SUITE_P(, Incidents, BothDatabases(), DatabaseName);
//
//     TEST_P(Incidents, StartEmpty) { EXPECT_EQ(database.Count("Incident"), 0); }
#pragma once

#include "tests/support/database/testdatabase.h"

#include <gtest/gtest.h>

class DatabaseTest : public testing::TestWithParam<DatabaseKind> {
protected:
    TestDatabase database{GetParam()};
};

inline auto BothDatabases()
{
    return testing::Values(DatabaseKind::SQLite, DatabaseKind::PostgreSQL);
}

inline std::string DatabaseName(const testing::TestParamInfo<DatabaseKind>& info)
{
    return NameOf(info.param);
}

inline void PrintTo(DatabaseKind kind, std::ostream* out)
{
    *out << NameOf(kind);
}
