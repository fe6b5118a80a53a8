#include "services/logon/korlogin.h"

#include "engine/datasource/datasource.h"
#include "engine/kordata.h"
#include "platform/core/files.h"
#include "platform/core/installation.h"
#include "platform/core/text.h"
#include "platform/ui/profile.h"
#include "records/logoninfo.h"
#include "services/logon/logonprofile.h"
#include "tests/support/database/testdatabase.h"
#include "tests/support/refusedpaths.h"
#include "tests/support/repeated.h"
#include "tests/support/windows/windowtest.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

class Logon : public WindowTest {
protected:
    explicit Logon(DatabaseKind kind = DatabaseKind::SQLite) : database(kind) {}
    ~Logon() override { KELogoff(); }

    int LogOn(KSLogonInfo& block, const std::string& user, const std::string& password)
    {
        ExpectDialog("Korvane Security", [&](QDialog& dialog) {
            Choose(dialog, "dataSource", database.Name());
            Type(dialog, "user", user);
            Type(dialog, "password", password);
            Screenshot(dialog, "logon");
            Click(dialog, "ok");
        });
        return KSLogon(&block);
    }

    TestDatabase database;
};

TEST_F(Logon, PassesTheEnginesResultOnAndRemembersTheUserByRole)
{
    EXPECT_EQ(KSLogon(nullptr), KEResult::NullArgument);
    database.AddUser("ann");

    const KSLogonFlags flags = LogonFlag::KeepSession | LogonFlag::DriverPrompt;
    KSLogonBlock block({}, {}, {}, flags);
    EXPECT_EQ(LogOn(block, "nobody", "secret"), KEResult::UnknownUser);
    EXPECT_EQ(LogOn(block, "ann", "wrong"), KEResult::WrongPassword);
    EXPECT_EQ(LogOn(block, "ann", "secret"), KEResult::Ok);
    EXPECT_NE(block.connection, nullptr);
    EXPECT_EQ(block.flags, flags);

    KSLogonBlock administrator({}, {}, {}, LogonFlag::Administrator);
    EXPECT_EQ(LogOn(administrator, "ann", "secret"), KEResult::NotAdministrator);
    EXPECT_EQ(LogOn(administrator, "admin", "secret"), KEResult::Ok);
    EXPECT_EQ(KSLastLogon::Read(KSLogonRole::Administrator).UserID, "admin");

    KSLogonBlock next;
    ExpectDialog("logonDialog", [](QDialog& dialog) {
        EXPECT_EQ(dialog.focusWidget()->objectName(), "password");
        Click(dialog, "cancel");
    });
    EXPECT_EQ(KSLogon(&next), KSLogonResult::Cancelled);
    EXPECT_EQ(next.DataSource(), database.Name());
    EXPECT_EQ(next.UserId(), "ann");
    EXPECT_THAT(*core::ReadFile(ui::Profile::File()), testing::Not(testing::HasSubstr("secret")));

    // Without a message handler of the program's, the engine's own box says why each try failed: the plain
    // one, and the one on which the driver may ask.
    database.TakeOffline();
    ExpectMessage("connect failed");
    ExpectMessage("connect failed");
    EXPECT_EQ(LogOn(block, "ann", "secret"), KSLogonResult::NoConnection);
}

TEST_F(Logon, APasswordNeedNotFitTheCallersBuffer)
{
    const std::string password = "€€€€€€€€€€€€";
    database.AddUser("ann", password);
    char buffer[13] = "";
    KSLogonInfo block{.password = buffer, .passwordCapacity = sizeof buffer};
    EXPECT_EQ(LogOn(block, "ann", password), KEResult::Ok);
    EXPECT_STREQ(buffer, "€€€€");
}

TEST_F(Logon, TheBoxesTakeWholeCharactersAsFarAsTheUsersColumnHoldsThem)
{
    const std::string user = Repeated(Smile, 100) + std::string(28, 'u');
    const std::string password = Repeated(Smile, 12);
    database.AddUser(user, password);
    ExpectDialog("logonDialog", [&](QDialog& dialog) {
        Choose(dialog, "dataSource", database.Name());
        Type(dialog, "user", user + std::string(Smile));
        EXPECT_EQ(TextOf(dialog, "user"), user);
        EXPECT_EQ(LimitNote(dialog), "UserID holds at most 128 characters");
        const std::string longest = std::string(254, 'p') + std::string(Smile);
        Type(dialog, "password", longest + std::string(Smile));
        EXPECT_EQ(TextOf(dialog, "password"), longest);
        EXPECT_EQ(LimitNote(dialog), "Password holds at most 255 characters");
        Screenshot(dialog, "logonfull");
        Type(dialog, "password", password);
        Click(dialog, "ok");
    });
    KSLogonBlock block;
    EXPECT_EQ(KSLogon(&block), KEResult::Ok);
    EXPECT_EQ(block.UserId(), user);
}

TEST_F(Logon, OkNeedsADataSourceAndAUserAndHelpNeedsAFile)
{
    KSLogonBlock block(database.Name(), "ann");
    KSSetHelpFile(nullptr);
    ExpectDialog("logonDialog", [&](QDialog& dialog) {
        EXPECT_FALSE(Find(dialog, "help").isEnabled());
        EXPECT_EQ(Find<QLineEdit>(dialog, "password").echoMode(), QLineEdit::Password);
        EXPECT_EQ(TextOf(dialog, "dataSource"), database.Name());
        EXPECT_TRUE(Find(dialog, "ok").isEnabled());
        Type(dialog, "user", "");
        EXPECT_FALSE(Find(dialog, "ok").isEnabled());
        Click(dialog, "cancel");
    });
    KSLogon(&block);

    KSSetHelpFile((core::DataDirectory() / "help/index.md").c_str());
    ExpectDialog("logonDialog", [](QDialog& dialog) {
        Click(dialog, "help");
        EXPECT_TRUE(Find(dialog, "page").property("plainText").toString().startsWith("Logging on"));
        Click(dialog, "cancel");
    });
    KSLogon(&block);
}

// The profile remembers the last one of every odbc.ini that the user has had.
TEST_F(Logon, ADataSourceThatIsNotListedGivesWayToTheFirstThatIs)
{
    const TestDatabase other;
    const std::string first = std::min(database.Name(), other.Name(), core::LessNoCase());
    for (const char* proposed : {"", "No such source"}) {
        KSLastLogon{"Gone", TestDatabase::Administrator}.Write(KSLogonRole::User);
        ExpectDialog("logonDialog", [&](QDialog& dialog) {
            Screenshot(dialog, "logonfirstlisted");
            EXPECT_EQ(TextOf(dialog, "dataSource"), first) << proposed;
            EXPECT_TRUE(Find(dialog, "ok").isEnabled()) << proposed;
            Type(dialog, "password", TestDatabase::Password);
            Click(dialog, "ok");
        });
        KSLogonBlock block(proposed);
        EXPECT_EQ(KSLogon(&block), KEResult::Ok) << proposed;
        EXPECT_EQ(block.DataSource(), first) << proposed;
    }
}

TEST_F(Logon, TheOnlyDataSourceIsChosenAlready)
{
    ExpectDialog("logonDialog", [&](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "dataSource"), database.Name());
        EXPECT_EQ(dialog.focusWidget()->objectName(), "user");
        Click(dialog, "cancel");
    });
    KSLogonBlock block;
    KSLogon(&block);
}

TEST_F(Logon, NewMakesADataSourceThatCanBeLoggedOnTo)
{
    ExpectDialog("logonDialog", [](QDialog& dialog) {
        Click(dialog, "new");
        EXPECT_EQ(TextOf(dialog, "dataSource"), "Fresh");
        Type(dialog, "password", "sesame");
        Click(dialog, "ok");
    });
    ExpectDialog("newDataSourceDialog", [&](QDialog& dialog) {
        Type(dialog, "name", database.Name());
        Type(dialog, "administrator", std::string(129, 'r'));
        EXPECT_EQ(TextOf(dialog, "administrator"), std::string(128, 'r'));
        EXPECT_EQ(LimitNote(dialog), "Administrator holds at most 128 characters");
        for (const char* box : {"password", "confirmation"}) {
            Type(dialog, box, Repeated(Smile, 13));
            EXPECT_EQ(TextOf(dialog, box), Repeated(Smile, 12)) << box;
            EXPECT_EQ(LimitNote(dialog), "Password holds at most 12 characters") << box;
        }
        Type(dialog, "confirmation", "");
        Type(dialog, "administrator", "root");
        Type(dialog, "password", "sesame");
        ExpectMessage("not the same");
        Click(dialog, "ok");
        Type(dialog, "confirmation", "sesame");
        ExpectMessage("exists already");
        Click(dialog, "ok");
        Type(dialog, "name", "Fresh");
        Screenshot(dialog, "newdatasource");
        Click(dialog, "ok");
    });
    KSLogonBlock block({}, {}, {}, LogonFlag::Administrator);
    EXPECT_EQ(KSLogon(&block), KEResult::Ok);
    EXPECT_EQ(block.UserId(), "root");
    EXPECT_TRUE(exists(ui::Profile::DataFolder() / "Fresh.db"));
}

TEST_F(Logon, NewTakesNoFileOfTheDatabaseInUseNorWhatIsNoFile)
{
    KSLogonBlock inUse(database.Name(), TestDatabase::Administrator, TestDatabase::Password);
    ASSERT_EQ(KELogon(&inUse), KEResult::Ok);
    const RefusedPaths paths(database.File());
    ExpectDialog("logonDialog", [](QDialog& dialog) {
        Click(dialog, "new");
        Click(dialog, "cancel");
    });
    ExpectDialog("newDataSourceDialog", [&](QDialog& dialog) {
        Type(dialog, "name", "Refused");
        Type(dialog, "administrator", "root");
        Type(dialog, "password", "sesame");
        Type(dialog, "confirmation", "sesame");
        for (const RefusedPath& c : paths.All()) {
            Type(dialog, "file", c.Path().string());
            if (&c == &paths.All().front()) {
                ExpectDialog(ui::FromQt(QApplication::applicationDisplayName()), [&](QDialog& box) {
                    EXPECT_EQ(ui::FromQt(static_cast<QMessageBox&>(box).text()),
                              core::RefusalText(c.refusal, c.Path()));
                    Screenshot(box, "refuseddatabasefile");
                    static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
                });
            } else {
                ExpectMessage(core::RefusalText(c.refusal, c.Path()));
            }
            Click(dialog, "ok");
            VerifyExpectations();
        }
        Click(dialog, "cancel");
    });
    KSLogonBlock block;
    KSLogon(&block);
    EXPECT_THAT(datasource::List(), testing::Not(testing::Contains("Refused")));
    EXPECT_THAT(paths.Changes(), testing::IsEmpty());
}

class ServerLogon : public Logon {
protected:
    ServerLogon() : Logon(DatabaseKind::PostgreSQL) {}
};

TEST_F(ServerLogon, TheSystemAccountConnectsForAUserWhomTheServerDoesNotKnow)
{
    const std::string systemPassword = "a password that is longer than any user's";
    database.AllowConnection("system", systemPassword);
    database.AddUser("bob");
    database.AllowConnection("bob", "not the one in Users");
    KSSystemLogon{KSSystemLogon::Use, "system", systemPassword}.Write();

    KSLogonInfo block;
    EXPECT_EQ(LogOn(block, "bob", "wrong"), KEResult::WrongPassword);
    EXPECT_EQ(LogOn(block, "bob", "secret"), KEResult::Ok);
    EXPECT_EQ(block.flags, LogonFlag::SystemAccount);
}

} // namespace
