// The console when its PostgreSQL server goes away under it, or restarts.
#include "tests/admin/consoletest.h"

#include <QMessageBox>

namespace {

class ServerRestart : public ConsoleTest {
protected:
    ServerRestart() : ConsoleTest(DatabaseKind::PostgreSQL) { StoreGroup("Readers"); }

    void Restart()
    {
        database.TakeOffline();
        database.BringOnline();
    }

    std::string StoredFetchRight() { return database.Value("SELECT IncidentFetch FROM Group_Security"); }
};

TEST_F(ServerRestart, TheFirstReadAndTheFirstSaveAfterwardsConnectAgain)
{
    Restart();
    QWidget& window = Open(Cmd::WindowGroups, "Readers");
    Click(window, "incidentsRefresh");
    Restart();
    Press("Ctrl+S");
    EXPECT_EQ(window.windowTitle(), "Group - Readers");
    EXPECT_EQ(StoredFetchRight(), "1");
}

TEST_F(ServerRestart, AServerThatIsGoneIsToldOnceAndTheChangeWaitsForIt)
{
    QWidget& window = Open(Cmd::WindowGroups, "Readers");
    Click(window, "incidentsRefresh");
    Press("Ctrl+S");
    database.TakeOffline();
    Click(window, "incidentsRefresh");
    ExpectDialog("Korvane", [this](QDialog& dialog) {
        const QString text = dynamic_cast<QMessageBox&>(dialog).text();
        EXPECT_TRUE(text.startsWith(QString::fromStdString(database.Name() + "::admin::[")))
            << text.toStdString();
        EXPECT_EQ(text.count("The connection has been lost"), 1) << text.toStdString();
        dialog.accept();
    });
    Press("Ctrl+S");
    EXPECT_EQ(window.windowTitle(), "Group - Readers*");

    database.BringOnline();
    Press("Ctrl+S");
    EXPECT_EQ(window.windowTitle(), "Group - Readers");
    EXPECT_EQ(StoredFetchRight(), "0");
}

} // namespace
