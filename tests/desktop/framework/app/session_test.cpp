#include "tests/desktop/framework/app/operationstest.h"

#include "desktop/errors/databasemessage.h"
#include "desktop/errors/errordisplay.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/nodes/transfer.h"
#include "desktop/framework/windows/mainframe.h"
#include "engine/kordata.h"
#include "platform/ui/profile.h"
#include "services/logon/korlogin.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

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

class OnAServer : public OperationsTest {
protected:
    OnAServer() : OperationsTest(DatabaseKind::PostgreSQL) {}
};

TEST_F(OnAServer, AConnectionThatTheServerRefusesSaysWhyAndAsksAgain)
{
    Trigger(Cmd::Logoff);
    ExpectLogon("admin", "wrong");
    ExpectDialog("Korvane", [](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_THAT(box->text().toStdString(), testing::StartsWith("Can not access data source\n\n"));
        EXPECT_THAT(box->text().toStdString(), testing::HasSubstr("password authentication failed"));
        box->button(QMessageBox::Ok)->click();
    });
    ExpectLogon();
    Trigger(Cmd::Logon);
    EXPECT_TRUE(IsEnabled(Cmd::Logoff));
    // Told once: a later failure without a reason of its own does not borrow this one.
    EXPECT_EQ(ErrorMessageText(KSLogonResult::NoConnection), "Can not access data source");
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
    const QByteArray damaged = QGuiApplication::clipboard()->mimeData()->data(format).left(30);
    auto* cut = new QMimeData;
    cut->setData(format, damaged);
    QGuiApplication::clipboard()->setMimeData(cut);
    ExpectMessage("damaged");
    app.OnEditPaste();
    EXPECT_EQ(cache.Incidents.GetCount(), 2U);

    // Of several records, the contact comes before the incident.
    KSCopyToClipboard(StoreContact("Ann", "Lee"), KSFormat::Contact);
    auto* both = new QMimeData;
    const QString contactFormat = ui::ToQt(KSFormat::Contact);
    both->setData(format, damaged);
    both->setData(contactFormat, QGuiApplication::clipboard()->mimeData()->data(contactFormat));
    QGuiApplication::clipboard()->setMimeData(both);
    app.OnEditPaste();
    EXPECT_EQ(cache.Contacts.GetCount(), 2U);
    EXPECT_EQ(cache.Incidents.GetCount(), 2U);
}

using ErrorMessages = WindowTest;

TEST_F(ErrorMessages, SayWhatACodeMeansAndOnlyZeroSucceeds)
{
    KEErrorInfo missingTable;
    missingTable.SqlState = "S0002";
    const int missingTableResult = DatabaseMessageCallback(&missingTable);
    const struct {
        int result;
        const char* text; // Null: nothing is shown.
        QMessageBox::Icon icon;
    } cases[] = {
        {KEResult::Ok, nullptr, QMessageBox::NoIcon},
        {KEResult::NotFound, nullptr, QMessageBox::NoIcon},
        {KSLogonResult::Cancelled, nullptr, QMessageBox::NoIcon},
        {KEResult::WrongPassword, "Invalid Password", QMessageBox::Critical},
        {KSLogonResult::NoConnection, "Can not access data source", QMessageBox::Critical},
        {missingTableResult, "The data source holds no Korvane database.", QMessageBox::Critical},
        {KEResult::NoTable, "The data source holds no Korvane database.", QMessageBox::Critical},
        {12, "Unknown Application Error [12]", QMessageBox::Warning},
        {KEResult::Failed, "The operation failed for a reason that Korvane was not told.",
         QMessageBox::Critical},
        {KEResult::NoRow, "This record is no longer in the data source.", QMessageBox::Warning},
        {KSOpenResult::NoAssociation, "There is no application associated", QMessageBox::Warning},
    };
    for (const auto& c : cases) {
        if (c.text) {
            ExpectDialog("Korvane", [&](QDialog& dialog) {
                auto* box = qobject_cast<QMessageBox*>(&dialog);
                ASSERT_NE(box, nullptr);
                EXPECT_THAT(box->text().toStdString(), testing::StartsWith(c.text));
                EXPECT_EQ(box->icon(), c.icon) << c.text;
                box->button(QMessageBox::Ok)->click();
            });
        }
        EXPECT_EQ(DisplayErrorMessage(c.result), c.result == KEResult::Ok) << c.result;
        VerifyExpectations();
    }
}

TEST_F(ErrorMessages, TheEnginesOwnBoxesShowTheIconOfTheirKind)
{
    const struct {
        const char* caption;
        std::function<int()> show;
        int result;
        QMessageBox::Icon icon;
    } cases[] = {
        {"Korvane Engine", KEPing, KEResult::NotLoggedOn, QMessageBox::Critical},
        {"Database Message", [] { return KEErrorInfo().Show("Lost"); }, KEResult::Ok,
         QMessageBox::Information},
    };
    for (const auto& c : cases) {
        ExpectDialog(c.caption, [&](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Ok) << c.caption;
            EXPECT_EQ(box->icon(), c.icon) << c.caption;
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(c.show(), c.result) << c.caption;
        VerifyExpectations();
    }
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

TEST_F(ErrorMessages, TheEnginesOwnWordsStandAloneAndTheDatabasesSayWhereTheyCameFrom)
{
    constexpr const char* Refusal =
        "The database file /home/ann/.local/share/korvane/Korvane.db has 2 names, hard links in this or "
        "other "
        "folders. Programs that save through different names would destroy it, so Korvane does not use it. "
        "Remove the other names of the file, and keep only this one.";
    constexpr const char* Stopped = "You stopped waiting for another program that holds the database.";
    const struct {
        const char* state;
        const char* message;
        bool ownWords; // In a standard state.
        bool note;     // It fails nothing, and is shown with the next result.
        std::string shown;
    } cases[] = {
        {"01K00", "Description holds a zero character.", false, true, "Description holds a zero character."},
        {"HYK00", Refusal, false, false, Refusal},
        {"HY008", Stopped, true, false, Stopped},
        {"23000", "UNIQUE constraint failed", false, false,
         "KorLite::ann::[23000]::UNIQUE constraint failed"},
        {"HY000", "disk full", false, false, "KorLite::ann::[HY000]::disk full"},
    };
    for (const auto& c : cases) {
        KEErrorInfo error{.Message = c.message,
                          .DataSource = "KorLite",
                          .SecondName = "ann",
                          .SqlState = c.state,
                          .OwnWords = c.ownWords};
        const int result = DatabaseMessageCallback(&error);
        ExpectDialog("Korvane", [&](QDialog& dialog) {
            auto& box = dynamic_cast<QMessageBox&>(dialog);
            Screenshot(box, std::string("message") + c.state);
            EXPECT_EQ(box.text().toStdString(), c.shown) << c.state;
            box.button(QMessageBox::Ok)->click();
        });
        DisplayErrorMessage(c.note ? KEResult::Ok : result);
        VerifyExpectations();
    }
}

} // namespace
