// The fixture of the engine's tests: a new database of either kind, with the administrator logged on.
#pragma once

#include "engine/kordata.h"
#include "records/logoninfo.h"
#include "records/records.h"
#include "tests/support/database/databasetest.h"

#include <gmock/gmock.h>

class EngineTest : public DatabaseTest {
protected:
    /// What the fixture's message handler answers, and so the result of a database error.
    static constexpr int Reported = -20000;
    static constexpr KEFlags FreshRow = KEFlag::Row | KEFlag::Refresh;

    void SetUp() override;
    void TearDown() override;

    int Logon(const std::string& userId = TestDatabase::Administrator,
              const std::string& password = TestDatabase::Password,
              KSLogonFlags flags = LogonFlag::KeepSession);

    /// Adds a user whose groups, one for each project, have these permissions.
    void AddUser(const std::string& userId,
                 const std::vector<std::pair<std::string, std::int32_t>>& permissions);

    /// The triggers written since the last call, as "source|type|action|key|description".
    std::vector<std::string> TakeTriggers();

    /// What the message handler has heard.
    static inline std::vector<KEErrorInfo> errors;
};
