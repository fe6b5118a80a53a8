// What the desktop client makes of the console's work.
#include "tests/admin/consoletest.h"

#include "desktop/client/app/clientapp.h"
#include "tests/support/temporarydirectory.h"

#include <functional>

namespace {

class ConsoleThenDesk : public ConsoleTest {
protected:
    void SwitchToDesk(const std::string& user, const std::string& password)
    {
        Exit();
        ExpectLogon(user, password);
        Start(std::make_unique<KMApp>());
    }

    /// Fetches all incidents, and names the list of them.
    static QWidget& Incidents()
    {
        Trigger(Cmd::FetchAllIncidents);
        dynamic_cast<KSListWindow&>(ActiveWindow()).List().setObjectName("list");
        return ActiveWindow();
    }

    /// Every cell of the list of incidents, column by column.
    static std::vector<std::vector<std::string>> IncidentCells()
    {
        QWidget& window = Incidents();
        std::vector<std::vector<std::string>> cells;
        while (std::ssize(cells) < Find<KSNodeList>(window, "list").model()->columnCount())
            cells.push_back(ItemsOf(window, "list", static_cast<int>(cells.size())));
        return cells;
    }

    void ExpectToReadButNotToSave(const std::string& password)
    {
        SwitchToDesk("bob", password);
        DoubleClickRow(Incidents(), "list", 0);
        EXPECT_EQ(TextOf(ActiveWindow(), "subject"), "Crash on save");
        Type(ActiveWindow(), "subject", "Bob was here");
        ExpectMessage("Permission denied for this action");
        Trigger(Cmd::Update);
        VerifyExpectations();
        EXPECT_EQ(database.Value("SELECT Subject FROM Incident"), "Crash on save");
        ExpectMessage("has changed", ui::Answer::No);
        Trigger(Cmd::Close);
    }
};

TEST_F(ConsoleThenDesk, AReadOnlyUserReadsButCannotSaveWhateverThePassword)
{
    StoreIncident("Crash on save", StoreProject("/Editor"));
    Restart();
    Trigger(Cmd::NewGroup);
    Type(ActiveWindow(), "groupName", "Readers");
    for (const char* box : {"accountsRefresh", "contactsRefresh", "incidentsRefresh", "projectsRefresh"})
        Click(ActiveWindow(), box);
    Press("Ctrl+S");
    MakeUser("bob", "tulip");
    Attach("/Editor", "Readers");
    Press("Ctrl+S");
    ExpectToReadButNotToSave("tulip");

    Restart();
    Select(Cmd::WindowUsers, "bob");
    ChangePassword("daisy");
    EXPECT_THAT(Entries(), ElementsAre("bob|/Editor|Readers"));
    ExpectToReadButNotToSave("daisy");
}

TEST_F(ConsoleThenDesk, ASQLiteDumpShowsTheSameRecordsOnPostgreSQL)
{
    KSProject& project = StoreProject("/Editor");
    StoreIncident("Crash on save", project);
    StoreIncident("Größe of the 'font' is lost", StoreProject("/Editor/Fonts"));
    StoreContact("Ann", "Lee");
    StoreAccount("ACME", "Acme");
    StoreGroup("Readers");
    MakeUser("bob");
    Attach("/Editor", "Readers");
    Press("Ctrl+S");
    const auto file = Scratch() / "all.dmp";
    Dump(file);
    SwitchToDesk(TestDatabase::Administrator, TestDatabase::Password);
    const auto cells = IncidentCells();
    ASSERT_EQ(cells.at(0).size(), 2U);
    Exit();

    TestDatabase server(DatabaseKind::PostgreSQL);
    const auto expectLogonToServer = [&] {
        ExpectDialog("logonDialog", [&](QDialog& dialog) {
            Choose(dialog, "dataSource", server.Name());
            Type(dialog, "user", TestDatabase::Administrator);
            Type(dialog, "password", TestDatabase::Password);
            Click(dialog, "ok");
        });
    };
    expectLogonToServer();
    Start(std::make_unique<KAApp>());
    Load(file);
    EXPECT_THAT(ItemsOf(List(Cmd::WindowProjects), "list"), ElementsAre("/Editor", "/Editor/Fonts"));
    EXPECT_THAT(ItemsOf(Open(Cmd::WindowUsers, "bob"), "projects", 1), ElementsAre("Readers"));
    Exit();

    expectLogonToServer();
    Start(std::make_unique<KMApp>());
    EXPECT_EQ(IncidentCells(), cells);
    for (const char* query :
         {"SELECT ContactID, FirstName, LastName FROM Contact", "SELECT Code, Name FROM Account"})
        EXPECT_EQ(server.Rows(query), database.Rows(query));
    Exit();
}

TEST_F(ConsoleThenDesk, ADatabaseFileWithASecondNameIsRefusedWithTheReasonAndTheLogonAskedAgain)
{
    Exit();
    const TemporaryDirectory elsewhere;
    std::filesystem::create_hard_link(database.File(), elsewhere / "second.db");
    const struct {
        const char* program;
        std::function<std::unique_ptr<KSApp>()> make;
    } cases[] = {
        {"korconsole", [] { return std::make_unique<KAApp>(); }},
        {"kordesk", [] { return std::make_unique<KMApp>(); }},
    };
    for (const auto& c : cases) {
        ExpectLogon();
        ExpectMessage("The database file " + database.File().string() + " has 2 names");
        ExpectDialog("logonDialog", [](QDialog& dialog) { Click(dialog, "cancel"); });
        EXPECT_THROW(Start(c.make()), std::runtime_error) << c.program;
        VerifyExpectations();
        End();
    }
}

} // namespace
