#include "tests/engine/enginetest.h"

#include "records/util/datetime.h"

using testing::ElementsAre;

namespace {

using Notifications = EngineTest;
INSTANTIATE_TEST_SUITE_P(, Notifications, BothDatabases(), DatabaseName);

TEST_P(Notifications, TriggerBecomesNotificationsForSeveralUsers)
{
    const KSTime start = KSDateTime::Now();
    KSGroup group;
    group.GroupID = "Support";
    ASSERT_EQ(KEInsertGroup(&group, KEFlag::Row), KEResult::Ok);

    KSNotifyList queue;
    for (int poll = 0; poll < 2; ++poll) {
        KSNotifyList fetched;
        ASSERT_EQ(KEFetchNotificationTriggers(&fetched, &queue, nullptr, FreshRow | KEFlag::AddToLookup),
                  KEResult::Ok);
    }
    ASSERT_EQ(queue.GetCount(), 1U);
    KSNotifyTrigger& trigger = *queue.GetAt(0);
    EXPECT_TRUE(trigger.IsSameNotification({"admin", NotifyAction::Insert, NotifyType::Group, "Support"}));
    EXPECT_GE(trigger.NotifyDate, start);
    EXPECT_LE(trigger.NotifyDate, KSDateTime::Now());

    for (const char* user : {"ADMIN", "ann"}) {
        const auto notification = CopyOf(trigger);
        notification->DestinationID = user;
        ASSERT_EQ(KEInsertNotify(notification.get(), KEFlag::Row), KEResult::Ok);
    }
    ASSERT_EQ(KEDeleteNotifyTrigger(&trigger, nullptr, KEFlag::Row), KEResult::Ok);
    EXPECT_EQ(KEDeleteNotifyTrigger(&trigger, nullptr, KEFlag::Row), KEResult::NoRow);
    EXPECT_EQ(database.Count("Notify_Trigger"), 0);

    KSNotifyList mine;
    ASSERT_EQ(KEFetchNotifications(&mine, nullptr, nullptr, KEFlag::Row), KEResult::Ok);
    ASSERT_EQ(mine.GetCount(), 1U);
    KSNotify& notification = *mine.GetAt(0);
    EXPECT_EQ(notification.NotifyDate, trigger.NotifyDate);

    notification.Description = "Seen";
    ASSERT_EQ(KEModifyNotify(&notification, nullptr, KEFlag::Row), KEResult::Ok);
    KSNotify again;
    again.Stamp = notification.Stamp;
    ASSERT_EQ(KEFetchNotify(&again, nullptr, nullptr, FreshRow), KEResult::Ok);
    EXPECT_EQ(again.Description, "Seen");

    ASSERT_EQ(KEDeleteNotify(&again, nullptr, KEFlag::Row), KEResult::Ok);
    EXPECT_THAT(database.Rows("SELECT DestinationID FROM Notify"), ElementsAre("ann"));
}

TEST_P(Notifications, NothingIsWrittenWhileTheSwitchIsOff)
{
    KESetAutoNotify(0);
    KSGroup group;
    group.GroupID = "Support";
    KSNotify notification("admin", NotifyAction::Insert, NotifyType::Group);

    EXPECT_EQ(KEInsertGroup(&group, KEFlag::Row), KEResult::Ok);
    KELogoff();
    EXPECT_EQ(KEInsertNotify(&notification, KEFlag::Row), KEResult::Ok);
    EXPECT_EQ(KEInsertNotifyTrigger(&notification, KEFlag::Row), KEResult::Ok);
    EXPECT_EQ(database.Count("Notify") + database.Count("Notify_Trigger"), 0);
}

TEST_P(Notifications, DatesAreSelectedAcrossYearsAndMayBeNull)
{
    for (const KSTime date : {KSDateTime::FromLocal(1999, 12, 31, 23), KSDateTime::FromLocal(2000, 1, 2),
                              KSDateTime::FromLocal(2001, 1, 1), NullTime}) {
        KSNotify notification;
        notification.NotifyDate = date;
        ASSERT_EQ(KEInsertNotify(&notification, KEFlag::Row), KEResult::Ok);
    }
    const struct {
        const char* selection;
        std::size_t count;
    } cases[] = {
        {" WHERE NotifyDate BETWEEN #12/01/1999# AND #02/01/2000 00:00:00#", 2},
        {" WHERE Notify.NotifyDate = #12/31/1999 23:00:00#", 1},
        {" WHERE NotifyDate < $TIME", 3},
        {" WHERE NotifyDate IS NULL", 1},
    };
    for (const auto& c : cases) {
        KSNotifyList list;
        EXPECT_EQ(KEFetchNotifications(&list, nullptr, c.selection, KEFlag::Row), KEResult::Ok);
        EXPECT_EQ(list.GetCount(), c.count) << c.selection;
    }
}

} // namespace
