#include "tests/desktop/framework/app/operationstest.h"

#include "engine/kordata.h"
#include "notify/client/koralertcl.h"
#include "platform/core/scopeexit.h"

#include <QDialog>

namespace {

using Deleting = OperationsTest;

TEST_F(Deleting, ANewRecordGoesWithoutTouchingTheStoredOneOfTheSameKey)
{
    const KSAccount& stored = StoreAccount("ACME", "Acme");
    KSAccount& twin = NewAccount();
    twin.Code = "ACME";
    EXPECT_TRUE(app.Delete(twin));
    ASSERT_EQ(cache.Accounts.GetCount(), 1U);
    EXPECT_EQ(cache.Accounts.GetAt(0), &stored);
    EXPECT_EQ(database.Count("Account"), 1);
}

TEST_F(Deleting, AProjectTakesAlongWhatLiesBelowItCachedOrNot)
{
    StoreIncident("Top", StoreProject("/A"));
    StoreIncident("Below", StoreProject("/A/B"));
    StoreProject("/A/B/C");
    StoreIncident("Beside", StoreProject("/AB"));
    ForgetRecords();
    ASSERT_TRUE(app.FetchAll(KSEntity::Project, cache.Projects, "WHERE Name = '/A'", KSFetch::Rows));
    ASSERT_TRUE(app.FetchAll(KSEntity::Incident, cache.Incidents, "WHERE Subject = 'Below'", KSFetch::Rows));

    ExpectMessage("Deleting Project 'A'", Answer::Yes);
    ExpectMessage("Deleting Project 'B'", Answer::YesAll);
    EXPECT_TRUE(app.Delete(*cache.Projects.GetAt(0)));
    EXPECT_THAT(database.Rows("SELECT Name, Subject FROM Project, Incident"), ElementsAre("/AB|Beside"));
    EXPECT_TRUE(cache.Incidents.IsEmpty());
}

TEST_F(Deleting, AProjectStaysWhenOneOfItsIncidentsIsSpared)
{
    KSProject& project = StoreProject("/A");
    StoreIncident("Keep", project);
    for (const Answer answer : {Answer::No, Answer::Cancel}) {
        ExpectMessage("Deleting Project 'A'", Answer::Yes);
        ExpectMessage("Deleting Incident 'Keep'", answer);
        EXPECT_EQ(app.Delete(project), answer == Answer::No);
        EXPECT_EQ(database.Count("Project, Incident"), 1);
    }
}

TEST_F(Deleting, AUserIsReplacedAndTheAdministratorIsRefused)
{
    ExpectMessage("Permission denied for this action");
    EXPECT_FALSE(app.Delete(*cache.Users.FindByName("admin")));

    app.Settings().Prompts = 0;
    KSUser& ann = StoreUser("ann");
    StoreUser("bob");
    NewUser().UserID = "not stored";
    StoreIncident("Crash", StoreProject("/A"));
    database.Execute("UPDATE Incident SET AssignID = 'ann'");

    ExpectDialog("Replace User", [](QDialog& dialog) { Click(dialog, "cancel"); });
    EXPECT_TRUE(app.Delete(ann));
    EXPECT_EQ(database.Count("Users"), 3);

    ExpectDialog("Replace User", [](QDialog& dialog) {
        EXPECT_THAT(ItemsOf(dialog, "replacement"), ElementsAre("admin", "bob"));
        Choose(dialog, "replacement", "bob");
        Screenshot(dialog, "replaceuser");
        Click(dialog, "ok");
    });
    EXPECT_TRUE(app.Delete(ann));
    EXPECT_EQ(database.Count("Users"), 2);
    EXPECT_EQ(database.Value("SELECT AssignID FROM Incident"), "bob");
}

TEST_F(Deleting, AUserCannotBeReplacedByNobody)
{
    app.Settings().Prompts = 0;
    cache.Users.DeleteAll();
    ExpectDialog("Replace User", [](QDialog& dialog) {
        EXPECT_FALSE(Find(dialog, "ok").isEnabled());
        Click(dialog, "cancel");
    });
    EXPECT_TRUE(app.Delete(StoreUser("ann")));
}

TEST_F(Deleting, ANotificationLeavesTheListAndTheDatabase)
{
    KSNotifyTrigger notification("ann", NotifyAction::Modify, NotifyType::Incident, "1", "Crash");
    notification.DestinationID = "admin";
    ASSERT_EQ(KEInsertNotify(&notification, KEFlag::Row), 0);
    KNSetMessageHandler([] { return 0; });
    const core::ScopeExit stop([] { KNSetMessageHandler(nullptr); });
    ASSERT_TRUE(WaitUntil([&] {
        KNFetchNotifications(&cache.Notifications);
        return !cache.Notifications.IsEmpty();
    }));

    EXPECT_TRUE(app.Delete(*cache.Notifications.GetAt(0)));
    EXPECT_TRUE(cache.Notifications.IsEmpty());
    EXPECT_EQ(database.Count("Notify"), 0);
    EXPECT_THAT(TakeHints(), ElementsAre(Heard{KSUpdate::Deleted, KSEntity::Notification, RecordBit::Row}));
}

} // namespace
