#include "tests/desktop/framework/app/operationstest.h"

#include "desktop/errors/databasemessage.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/nodes/transfer.h"
#include "desktop/framework/windows/mainframe.h"
#include "engine/kordata.h"
#include "platform/ui/profile.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMimeData>

#include <thread>

namespace {

using Session = OperationsTest;

TEST_F(Session, AWrongPasswordSaysSoAndAsksAgain)
{
    EXPECT_FALSE(IsEnabled(Cmd::Logon));
    Trigger(Cmd::Logoff);
    ExpectLogon("admin", "wrong");
    ExpectMessage("Invalid Password");
    ExpectLogon();
    Trigger(Cmd::Logon);
    EXPECT_TRUE(IsEnabled(Cmd::Logoff));
    EXPECT_EQ(frame->windowTitle().toStdString(), "Korvane [" + database.Name() + "]");
}

TEST_F(Session, AnOperationOffersALogonAndTheChangesOutlastIt)
{
    KSContact& contact = StoreContact("Ann", "Lee");
    Edit(contact, contact.City, "Oslo");
    ASSERT_TRUE(app.Logoff());

    ExpectMessage("Would you like to logon?", Answer::No);
    EXPECT_FALSE(app.Modify(contact));
    ExpectMessage("Would you like to logon?", Answer::Yes);
    ExpectDialog("logonDialog", [](QDialog& dialog) { Click(dialog, "cancel"); });
    EXPECT_FALSE(app.Modify(contact));
    ExpectMessage("Would you like to logon?", Answer::Yes);
    ExpectLogon();
    EXPECT_TRUE(app.Modify(contact));
    EXPECT_EQ(database.Value("SELECT City FROM Contact"), "Oslo");
}

TEST_F(Session, RecordsOfOneDataSourceNeverReachAnother)
{
    KSContact& contact = StoreContact("Ann", "Lee");
    Edit(contact, contact.City, "Oslo");
    ExpectMessage("has changed", Answer::Cancel);
    Trigger(Cmd::Logoff);
    EXPECT_TRUE(app.Session().IsLoggedOn());
    ExpectMessage("has changed", Answer::No);
    Trigger(Cmd::Logoff);

    TestDatabase other;
    ExpectMessage("Would you like to logon?", Answer::Yes);
    ExpectDialog("logonDialog", [&](QDialog& dialog) {
        Choose(dialog, "dataSource", other.Name());
        Type(dialog, "password", TestDatabase::Password);
        Click(dialog, "ok");
    });
    EXPECT_FALSE(app.Modify(contact));
    EXPECT_TRUE(cache.Contacts.IsEmpty());
    app.Logoff();
}

TEST_F(Session, LogoffClosesTheEngineEvenWhenTheProfileCannotBeWritten)
{
    std::filesystem::remove(ui::Profile::File());
    std::filesystem::create_directory(ui::Profile::File());
    ExpectMessage("The settings could not be written");
    EXPECT_FALSE(app.Logoff());
    KSUserList users;
    EXPECT_EQ(KEFetchUsers(&users, nullptr, nullptr, KEFlag::Row), KEResult::NotLoggedOn);
    std::filesystem::remove(ui::Profile::File());
}

TEST_F(Session, RefreshingTheUsersKeepsThoseThatRemain)
{
    const KSRef<KSUser> ann = &StoreUser("ann"), bob = &StoreUser("bob");
    database.Execute("DELETE FROM Users WHERE UserID = 'bob'");
    database.AddUser("cy");
    TakeHints();

    ASSERT_TRUE(app.RefreshCommonLists());
    EXPECT_NE(ann, nullptr);
    EXPECT_EQ(bob, nullptr);
    EXPECT_EQ(cache.Users.GetCount(), 3U);
    EXPECT_EQ(static_cast<int>(cache.Reports.GetCount()), database.Count("Report"));
    EXPECT_THAT(TakeHints(), ElementsAre(Heard{KSUpdate::Deleted, KSEntity::User, RecordBit::Row}));
}

TEST_F(Session, PasteMakesANewRecordOrNoneAtAll)
{
    KSIncident& model = StoreIncident("Crash", StoreProject("/Tools"));
    KSCopyToClipboard(model, KSFormat::Incident);
    app.OnEditPaste();
    ASSERT_EQ(cache.Incidents.GetCount(), 2U);
    EXPECT_EQ(TakeHints().back().action, KSUpdate::Created);
    ASSERT_TRUE(app.Insert(*cache.Incidents.GetAt(1)));
    EXPECT_THAT(database.Rows("SELECT IncidentID, Subject FROM Incident ORDER BY 1"),
                ElementsAre("1|Crash", "2|Crash"));

    const QString format = ui::ToQt(KSFormat::Incident);
    auto* cut = new QMimeData;
    cut->setData(format, QGuiApplication::clipboard()->mimeData()->data(format).left(30));
    QGuiApplication::clipboard()->setMimeData(cut);
    ExpectMessage("damaged");
    app.OnEditPaste();
    EXPECT_EQ(cache.Incidents.GetCount(), 2U);
}

TEST(ErrorDisplay, AnotherThreadsDatabaseErrorDoesNotReplaceThisOnes)
{
    KEErrorInfo mine, pollers;
    mine.Message = "disk full";
    mine.SqlState = "HY000";
    pollers.Message = "connection lost";
    const int result = DatabaseMessageCallback(&mine);
    std::thread([&] { DatabaseMessageCallback(&pollers); }).join();
    EXPECT_EQ(ErrorMessageText(result), "????::????::[HY000]::disk full");
}

} // namespace
