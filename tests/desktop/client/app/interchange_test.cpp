// Import and Export as the desktop client offers them.
#include "tests/support/client/clienttest.h"

#include "desktop/framework/lists/nodelist.h"
#include "desktop/framework/lists/nodewindows.h"
#include "records/records.h"

#include <QDialog>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class ClientInterchange : public ClientTest {
protected:
    /// Gives the command, with the translator left as it is.
    void Transfer(const ui::Command& command)
    {
        ExpectDialog("translator", [](QDialog& sheet) { Click(sheet, "ok"); });
        ExpectFileDialog(file);
        Trigger(command);
        VerifyExpectations();
    }

    std::vector<std::string> Incidents()
    {
        return database.Rows("SELECT IncidentID, ProjectName, Subject, Description, StartDate FROM Incident");
    }

    const std::filesystem::path file = Scratch() / "incidents.dat";
};

TEST_F(ClientInterchange, AnIncidentExportedFromItsWindowIsImportedAndStoredAsItWas)
{
    KSProject& project = StoreProject("/Tools");
    StoreIncident("Not exported", project);
    KSIncident& incident = StoreIncident("Crash on save", project);
    incident.Description = "It says \"disk full\", then\nit is gone.";
    incident.SetState(RecordBit::Row);
    ASSERT_TRUE(App().Modify(incident));
    const std::string stored = Incidents().at(1);

    App().OpenRecordDocument(incident);
    Transfer(Cmd::Export);
    database.Execute("DELETE FROM Incident_History");
    database.Execute("DELETE FROM Incident");
    Restart();

    ExpectDialog("Import Dataset", [](QDialog& dialog) {
        EXPECT_THAT(ItemsOf(dialog, "dataset"), ElementsAre("Accounts", "Contacts", "Incidents", "Projects"));
        Choose(dialog, "dataset", "Incidents");
        Click(dialog, "ok");
    });
    Transfer(Cmd::Import);
    ASSERT_EQ(ActiveWindow().objectName(), "importWindow");
    EXPECT_EQ(database.Count("Incident"), 0);

    dynamic_cast<KSListWindow&>(ActiveWindow()).List().SelectItem(0);
    Trigger(Cmd::Insert);
    EXPECT_THAT(Incidents(), ElementsAre(stored));
}

} // namespace
