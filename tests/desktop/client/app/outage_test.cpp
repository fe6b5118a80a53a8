// The desktop client when its database goes away under an open incident with unsaved edits, and comes back.
#include "tests/support/client/clienttest.h"
#include "tests/support/database/databasetest.h"

#include "records/records.h"

#include <QDialog>

namespace {

using Answer = ui::Answer;

/// An incident open in its window, with a new subject, description and status typed but not saved.
class Outage : public ClientTest, public testing::WithParamInterface<DatabaseKind> {
protected:
    Outage() : ClientTest(GetParam()), incident(StoreIncident("Crash", StoreProject("/Tools")))
    {
        App().OpenRecordDocument(incident);
        Settle();
        Type(ActiveWindow(), "subject", "Crash on save");
        Type(ActiveWindow(), "description", "Steps to repeat");
        Choose(ActiveWindow(), "status", "Resolved");
    }

    /// The edits are still in the window and in the record, waiting to be saved.
    void ExpectEditsKept()
    {
        QWidget& window = ActiveWindow();
        EXPECT_EQ(window.windowTitle().toStdString(), "Incident - 1*");
        EXPECT_EQ(TextOf(window, "subject"), "Crash on save");
        EXPECT_EQ(TextOf(window, "description"), "Steps to repeat");
        EXPECT_EQ(incident.Subject + '|' + incident.Status, "Crash on save|Resolved");
        EXPECT_NE(incident.GetState(), 0u);
    }

    void ExpectEditsStored()
    {
        EXPECT_EQ(ActiveWindow().windowTitle().toStdString(), "Incident - 1");
        EXPECT_EQ(incident.GetState(), 0u);
        EXPECT_EQ(database.Value("SELECT Subject, Description, Status FROM Incident"),
                  "Crash on save|Steps to repeat|Resolved");
        EXPECT_EQ(database.Count("Incident_History WHERE Status = 'Resolved'"), 1);
    }

    /// The logon dialog, refused because the database cannot be reached, and then cancelled.
    void ExpectRefusedLogon()
    {
        ExpectLogon();
        ExpectMessage("Can not access data source");
        ExpectDialog("logonDialog", [](QDialog& dialog) { Click(dialog, "cancel"); });
    }

    KSIncident& incident;
};

INSTANTIATE_TEST_SUITE_P(, Outage, BothDatabases(), DatabaseName);

TEST_P(Outage, ASaveThatFailsKeepsTheEditsAndARetryStoresThemOnce)
{
    database.TakeOffline();
    if (GetParam() == DatabaseKind::SQLite) {
        // The open connection would store into the log beside a name that leads nowhere now.
        ExpectMessage("is no longer where this session opened it");
        Trigger(Cmd::Update);
        ExpectEditsKept();
        database.BringOnline();
        Trigger(Cmd::Update);
        ExpectEditsStored();
        return;
    }

    ExpectMessage("::[08S01]::The connection has been lost");
    Trigger(Cmd::Update);
    ExpectEditsKept();
    ExpectMessage("Can not access data source");
    Trigger(Cmd::Update);
    ExpectMessage("has changed", Answer::Yes);
    ExpectMessage("Can not access data source");
    Trigger(Cmd::Close);
    ExpectEditsKept();

    database.BringOnline();
    Trigger(Cmd::Update);
    ExpectEditsStored();
}

TEST_P(Outage, ALogonWhileTheDatabaseIsAwayIsRefusedAndTheEditsWaitForTheNextOne)
{
    database.TakeOffline();
    ExpectMessage("has changed", Answer::No);
    Trigger(Cmd::Logoff);
    ExpectRefusedLogon();
    Trigger(Cmd::Logon);
    ExpectMessage("Would you like to logon?", Answer::Yes);
    ExpectRefusedLogon();
    Trigger(Cmd::Update);
    ExpectEditsKept();
    EXPECT_EQ(Captions().size(), 3u);

    database.BringOnline();
    ExpectMessage("Would you like to logon?", Answer::Yes);
    ExpectLogon();
    Trigger(Cmd::Update);
    ExpectEditsStored();
}

} // namespace
