// What the tests of the notification service share: an engine that is logged on, and changes to report.
#pragma once

#include "engine/kordata.h"
#include "records/logoninfo.h"
#include "records/notifytrigger.h"
#include "tests/support/database/databasetest.h"
#include "tests/support/eventually.h"

#include <gmock/gmock.h>

class NotifyTest : public DatabaseTest {
protected:
    /// Longer than any test waits.
    static constexpr int LongInterval = 3600;

    void SetUp() override
    {
        KSLogonBlock logon(database.Name(), TestDatabase::Administrator, TestDatabase::Password,
                           LogonFlag::KeepSession | LogonFlag::Quiet);
        ASSERT_EQ(KELogon(&logon), KEResult::Ok);
    }

    ~NotifyTest() override { KELogoff(); }

    void AddIncident(int id, const std::string& requester, const std::string& assignee)
    {
        database.Execute("INSERT INTO Incident (IncidentID, RequestID, AssignID) VALUES (?, ?, ?)",
                         {id, requester, assignee});
    }

    static void AddTrigger(std::int16_t type, const std::string& key)
    {
        KSNotifyTrigger trigger("admin", NotifyAction::Modify, type, key, "About " + key);
        ASSERT_EQ(KEInsertNotifyTrigger(&trigger, KEFlag::Row), KEResult::Ok);
    }

    /// Who has been notified, once for each notification.
    std::vector<std::string> Notified()
    {
        return database.Rows("SELECT DestinationID FROM Notify ORDER BY ts");
    }

    /// Has the database refuse to "INSERT" or "DELETE" the notifications that meet a condition on NEW or OLD.
    void Refuse(const std::string& operation, const std::string& condition)
    {
        const std::string trigger = "CREATE TRIGGER Refusal BEFORE " + operation +
                                    " ON Notify FOR EACH ROW WHEN (" + condition + ") ";
        if (GetParam() == DatabaseKind::SQLite) {
            database.Execute(trigger + "BEGIN SELECT RAISE(ABORT, 'refused'); END");
            return;
        }
        database.Execute(
            "CREATE FUNCTION Refuse() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN RAISE ''refused''; END'");
        database.Execute(trigger + "EXECUTE FUNCTION Refuse()");
    }

    void StopRefusing()
    {
        database.Execute(GetParam() == DatabaseKind::SQLite ? "DROP TRIGGER Refusal"
                                                            : "DROP TRIGGER Refusal ON Notify");
    }
};
