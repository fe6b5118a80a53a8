// Groups, users, their security entries and their passwords.
#include "tests/admin/consoletest.h"

#include "desktop/framework/app/session.h"
#include "engine/datasource/storedpassword.h"
#include "tests/support/repeated.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

class Groups : public ConsoleTest {};

class Users : public ConsoleTest {
protected:
    Users()
    {
        StoreProject("/Editor");
        StoreProject("/Server");
        StoreGroup("Readers");
    }

    std::string PasswordOf(const std::string& userId)
    {
        return datasource::UnscramblePassword(
            database.Value("SELECT Password FROM Users WHERE UserID = ?", {userId}));
    }
};

TEST_F(Groups, EachBoxStoresItsRightAndProjectsImplyIncidents)
{
    const std::pair<const char*, int> cases[] = {{"accountsInsert", 0x1},    {"accountsRefresh", 0x8},
                                                 {"contactsDelete", 0x20},   {"incidentsUpdate", 0x400},
                                                 {"projectsInsert", 0x1000}, {"projectsDelete", 0x2200},
                                                 {"projectsUpdate", 0x4400}, {"projectsRefresh", 0x8000}};
    for (const auto& [box, word] : cases) {
        Trigger(Cmd::NewGroup);
        Type(ActiveWindow(), "groupName", box);
        Click(ActiveWindow(), box);
        Press("Ctrl+S");
        Trigger(Cmd::Close);
    }
    Restart();
    for (const auto& [box, word] : cases)
        EXPECT_EQ(App().Cache().Groups.FindByName(box)->Permissions, word) << box;

    QWidget& window = Open(Cmd::WindowGroups, "projectsDelete");
    Screenshot(Frame(), "group");
    EXPECT_TRUE(Find<QCheckBox>(window, "incidentsDelete").isChecked());
    EXPECT_TRUE(Find<QLineEdit>(window, "groupName").isReadOnly());
    Click(window, "projectsDelete");
    Click(window, "incidentsDelete");
    EXPECT_EQ(window.windowTitle(), "Group - projectsDelete*");
    Press("Ctrl+S");
    EXPECT_EQ(database.Value("SELECT ProjectDelete + IncidentDelete FROM Group_Security WHERE GroupID = ?",
                             {std::string("projectsDelete")}),
              "0");
}

TEST_F(Groups, ALongNameIsCut)
{
    Trigger(Cmd::NewGroup);
    EXPECT_EQ(ActiveWindow().windowTitle(), "Group - <Unknown>");
    Type(ActiveWindow(), "groupName", std::string(33, 'g'));
    EXPECT_EQ(TextOf(Frame(), "statusText"), "Group Name holds at most 32 characters");
    Trigger(Cmd::Insert);
    EXPECT_THAT(database.Rows("SELECT GroupID FROM Group_Security"), ElementsAre(std::string(32, 'g')));
}

TEST_F(Groups, AFileOpensTheStoredGroupOrBringsADeletedOneBack)
{
    const auto file = Scratch() / "readers.krg";
    StoreGroup("Readers");
    Click(Open(Cmd::WindowGroups, "Readers"), "incidentsRefresh");
    Press("Ctrl+S");
    ExpectFileDialog(file);
    Trigger(Cmd::SaveAs);

    Restart({.files = {file}});
    EXPECT_EQ(ActiveWindow().windowTitle(), "Group - Readers");
    EXPECT_EQ(App().Cache().Groups.GetCount(), 1U);
    ExpectMessage("Deleting Group 'Readers'", ui::Answer::Yes);
    Trigger(Cmd::Delete);

    ExpectFileDialog(file);
    Trigger(Cmd::Open);
    Trigger(Cmd::Insert);
    EXPECT_THAT(database.Rows("SELECT GroupID, IncidentFetch FROM Group_Security"), ElementsAre("Readers|1"));
}

TEST_F(Users, NewUserRefusesWhatCouldNotLogOn)
{
    ExpectDialog("New User", [&](QDialog& dialog) {
        const std::array<std::string, 2> cases[] = {{"", "between 1 and 128 characters"},
                                                    {"ADMIN", "UserID is already used."}};
        for (const auto& [userId, message] : cases) {
            Type(dialog, "userId", userId);
            ExpectMessage(message);
            Click(dialog, "ok");
            EXPECT_TRUE(dialog.isVisible()) << userId;
        }
        EXPECT_EQ(Find<QLineEdit>(dialog, "password").echoMode(), QLineEdit::Password);
        Click(dialog, "cancel");
    });
    Trigger(Cmd::NewUser);
    EXPECT_EQ(Captions().size(), 2U);

    // The boxes take whole characters, as many as the columns hold, and say so when they are full.
    const std::string smiles = Repeated(Smile, 64);
    const std::string longest = smiles + std::string(64, 'u');
    const std::string password = Repeated(Smile, 11) + "z";
    ExpectDialog("New User", [&](QDialog& dialog) {
        Type(dialog, "userId", smiles + std::string(65, 'u'));
        EXPECT_EQ(TextOf(dialog, "userId"), longest);
        EXPECT_EQ(LimitNote(dialog), "UserID holds at most 128 characters");
        Type(dialog, "password", password + std::string(Smile));
        EXPECT_EQ(TextOf(dialog, "password"), password);
        EXPECT_EQ(LimitNote(dialog), "Password holds at most 12 characters");
        Screenshot(dialog, "newuserfull");
        Click(dialog, "ok");
    });
    Trigger(Cmd::NewUser);
    EXPECT_EQ(database.Value("SELECT UserID FROM Users WHERE UserID <> 'admin'"), longest);
    EXPECT_EQ(PasswordOf(longest), password);

    // Someone else has taken the id meanwhile.
    database.AddUser("cy");
    ExpectMessage("UNIQUE");
    MakeUser("cy");
    EXPECT_EQ(App().Cache().Users.GetCount(), 2U);
    EXPECT_EQ(Captions().size(), 3U);
}

TEST_F(Users, ProjectsAreAttachedAndDetachedByButtonAndMenu)
{
    StoreGroup("Writers");
    StoreProject("/Audit");
    QWidget& window = MakeUser("bob");
    EXPECT_FALSE(IsEnabled(Cmd::DetachProjects));
    Attach("/Editor", "Writers");
    ExpectDialog("relateSecurityDialog", [](QDialog& dialog) {
        EXPECT_THAT(ItemsOf(dialog, "records"), ElementsAre("/Audit", "/Server"));
        DoubleClickRow(dialog, "records", 1);
    });
    Trigger(Cmd::AttachProjects);
    EXPECT_THAT(ItemsOf(window, "projects", 1), ElementsAre("Writers", "Readers"));
    EXPECT_THAT(Entries(), IsEmpty());
    Screenshot(Frame(), "user");
    Press("Ctrl+S");
    EXPECT_THAT(Entries(), ElementsAre("bob|/Editor|Writers", "bob|/Server|Readers"));

    Restart();
    SelectRows(Open(Cmd::WindowUsers, "bob"), "projects", {0});
    Trigger(Cmd::DetachProjects);
    Press("Ctrl+S");
    EXPECT_THAT(Entries(), ElementsAre("bob|/Server|Readers"));
    SelectRows(ActiveWindow(), "projects", {0});
    Click(ActiveWindow(), "detach");
    Press("Ctrl+S");
    EXPECT_THAT(Entries(), IsEmpty());
}

TEST_F(Users, AttachOffersTheProjectsAsAnotherProgramLeftThem)
{
    QWidget& window = MakeUser("bob");
    Attach("/Editor", "Readers");
    Press("Ctrl+S");
    // The desktop client renames both; the entry goes with its project.
    for (const auto& [from, to] : {std::pair{"/Editor", "/Writer"}, {"/Server", "/Service"}}) {
        database.Execute("UPDATE Project SET Name = ? WHERE Name = ?", {to, from});
        database.Execute("UPDATE Project_Security SET ProjectName = ? WHERE ProjectName = ?", {to, from});
    }

    ExpectDialog("relateSecurityDialog", [](QDialog& dialog) {
        EXPECT_THAT(ItemsOf(dialog, "records"), ElementsAre("/Service"));
        Screenshot(dialog, "attachrenamed");
        DoubleClickRow(dialog, "records", 0);
    });
    Click(window, "attach");
    EXPECT_THAT(ItemsOf(window, "projects"), ElementsAre("/Service", "/Writer"));
    Press("Ctrl+S");
    EXPECT_THAT(Entries(), ElementsAre("bob|/Service|Readers", "bob|/Writer|Readers"));

    // An entry made before its project was renamed is refused, and the window keeps it unsaved.
    StoreProject("/Audit");
    Attach("/Audit", "Readers");
    database.Execute("UPDATE Project SET Name = '/Review' WHERE Name = '/Audit'");
    ExpectMessage("There is no project \"/Audit\"");
    Press("Ctrl+S");
    EXPECT_EQ(window.windowTitle(), "User - bob*");
    EXPECT_THAT(Entries(), ElementsAre("bob|/Service|Readers", "bob|/Writer|Readers"));
}

TEST_F(Users, TheAdministratorIsNeitherRestrictedNorDeletedNorLocked)
{
    const auto before = database.Contents();
    ExpectMessage("The administrator has no security restrictions.");
    Click(Open(Cmd::WindowUsers, "admin"), "attach");
    ExpectMessage("Permission denied for this action");
    Trigger(Cmd::Delete);

    KSUser& administrator = *App().Cache().Users.FindByName("admin");
    administrator.Lock();
    administrator.SetState(RecordBit::Row);
    ExpectMessage("The administrator can not be locked");
    Trigger(Cmd::Update);
    EXPECT_EQ(database.Contents(), before);
}

TEST_F(Users, ChangePasswordChecksItsInputAndSurvivesAFailedWrite)
{
    KSUser& bob = StoreUser("bob");
    SelectRows(List(Cmd::WindowUsers), "list", {});
    EXPECT_FALSE(IsEnabled(Cmd::ChangePassword));
    Select(Cmd::WindowUsers, "bob");

    ExpectDialog("Change Password", [&](QDialog& dialog) {
        Type(dialog, "password", "Tulip");
        Type(dialog, "verification", "tulip");
        ExpectMessage("Verication of password failed.");
        Click(dialog, "ok");
        for (const char* edit : {"password", "verification"}) {
            EXPECT_EQ(Find<QLineEdit>(dialog, edit).echoMode(), QLineEdit::Password) << edit;
            Type(dialog, edit, "thirteen-long");
            EXPECT_EQ(TextOf(dialog, edit), "thirteen-lon") << edit;
            EXPECT_EQ(LimitNote(dialog), "Password holds at most 12 characters") << edit;
        }
        Click(dialog, "cancel");
    });
    Trigger(Cmd::ChangePassword);

    database.Execute("CREATE TRIGGER Frozen BEFORE UPDATE ON Users BEGIN SELECT RAISE(ABORT, 'frozen'); END");
    ExpectMessage("frozen");
    ChangePassword("tulip");
    EXPECT_EQ(bob.Password, TestDatabase::Password);
    EXPECT_EQ(bob.GetState(), 0U);
    EXPECT_EQ(PasswordOf("bob"), TestDatabase::Password);

    database.Execute("DROP TRIGGER Frozen");
    ChangePassword("tulip");
    EXPECT_EQ(PasswordOf("bob"), "tulip");

    database.Execute("DELETE FROM Users WHERE UserID = 'bob'");
    ExpectMessage("The password has not been changed.");
    ChangePassword("daisy");
}

TEST_F(Users, APasswordChangeWritesNoOutdatedEntries)
{
    MakeUser("bob");
    Attach("/Editor", "Readers");
    Press("Ctrl+S");
    database.Execute("UPDATE Project_Security SET ProjectName = '/Server'");
    ChangePassword("tulip");
    EXPECT_THAT(Entries(), ElementsAre("bob|/Server|Readers"));
}

TEST_F(Users, ALockedUserIsShownSoUntilGivenAPassword)
{
    KSUser& bob = StoreUser("bob");
    bob.Lock();
    bob.SetState(RecordBit::Row);
    ASSERT_TRUE(App().Modify(bob));

    QWidget& window = Open(Cmd::WindowUsers, "bob");
    EXPECT_TRUE(Find(window, "locked").isVisible());
    Screenshot(window, "lockeduser");
    ChangePassword("tulip");
    EXPECT_FALSE(Find(window, "locked").isVisible());

    ExpectFileDialog(Scratch() / "bob.kru");
    Trigger(Cmd::SaveAs);
    EXPECT_TRUE(IsPrivate(Scratch() / "bob.kru"));
}

TEST_F(Users, EntriesGoWithTheirGroup)
{
    StoreGroup("Writers");
    QWidget& window = MakeUser("bob");
    Attach("/Editor", "Readers");
    Attach("/Server", "Writers");
    Select(Cmd::WindowGroups, "Readers");
    ExpectMessage("Deleting Group 'Readers'", ui::Answer::Yes);
    Trigger(Cmd::Delete);

    EXPECT_THAT(ItemsOf(window, "projects"), ElementsAre("/Server"));
    Window("User - bob").Activate();
    Trigger(Cmd::Update);
    EXPECT_THAT(Entries(), ElementsAre("bob|/Server|Writers"));
}

TEST_F(Users, OrphanedEntriesAreRemovedAtStartUp)
{
    StoreUser("bob");
    database.Execute("INSERT INTO Project_Security VALUES ('bob', '/Editor', 'Readers'), "
                     "('bob', '/Gone', 'Readers'), ('bob', '/Server', 'Former')");
    ExpectMessage(R"(Project "/Gone" no longer exists. Security rights for user "bob" will be removed.)");
    ExpectMessage(R"(Group "Former" no longer exists. Security rights for user "bob" will be removed.)");
    Restart();
    EXPECT_THAT(Entries(), ElementsAre("bob|/Editor|Readers"));
}

} // namespace
