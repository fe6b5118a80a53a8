#include "notify/client/koralertcl.h"

#include "notify/client/inbox.h"
#include "tests/notify/client/failingcurrentuser.h"
#include "tests/notify/notifytest.h"

#include <atomic>
#include <dlfcn.h>
#include <functional>
#include <future>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::atomic<int> callbacks = 0;

/// Runs `action` once, after the next fetch of notifications.
std::function<void()> afterFetch;

struct AfterFetch {
    explicit AfterFetch(std::function<void()> action) { afterFetch = std::move(action); }
    ~AfterFetch() { afterFetch = nullptr; }
};

int CountCallback()
{
    return ++callbacks;
}

class Client : public NotifyTest {
protected:
    Client()
    {
        KNSetInterval(LongInterval);
        KNSetOptions(0);
        KNSetMessageHandler(CountCallback);
    }

    void SetUp() override
    {
        NotifyTest::SetUp();
        // The library outlives a test, and may still hold the last one's notifications.
        ASSERT_TRUE(Eventually([] { return Fetch().empty(); }));
        callbacks = 0;
    }

    ~Client() override { KNSetMessageHandler(nullptr); }

    static void Send(const char* text, const char* from, const char* key = "1", const char* to = "admin")
    {
        KSNotifyTrigger notification(from, NotifyAction::Modify, NotifyType::Incident, key, text);
        notification.DestinationID = to;
        ASSERT_EQ(KEInsertNotify(&notification, KEFlag::Row), KEResult::Ok);
    }

    static std::vector<std::string> Fetch()
    {
        KSNotifyList list;
        EXPECT_EQ(KNFetchNotifications(&list), KEResult::Ok);
        std::vector<std::string> texts;
        for (const KSNotifyTrigger& notification : list)
            texts.push_back(notification.Description);
        return texts;
    }

    std::vector<std::string> Stored()
    {
        return database.Rows("SELECT Description FROM Notify WHERE DestinationID = 'admin' ORDER BY ts");
    }

    static bool WaitForAWholePoll()
    {
        return Eventually([awaited = callbacks + 2] { return callbacks >= awaited; });
    }
};
INSTANTIATE_TEST_SUITE_P(, Client, BothDatabases(), DatabaseName);

TEST_P(Client, OptionsDecideWhatIsDropped)
{
    using namespace KNClientOption;
    const struct {
        int options;
        std::vector<std::string> kept;
    } cases[] = {
        {0, {"first", "other", "second", "third"}},
        {KeepOwn, {"own", "first", "other", "own again", "second", "third"}},
        {DropDuplicates, {"other", "third"}},
        {KeepOwn | DropDuplicates, {"other", "own again", "third"}},
    };
    Send("for somebody else", "admin", "1", "ann");
    for (const auto& c : cases) {
        database.Execute("DELETE FROM Notify WHERE DestinationID = 'admin'");
        Send("own", "ADMIN");
        Send("first", "bob");
        Send("other", "bob", "2");
        Send("own again", "admin");
        Send("second", "Bob");
        Send("third", "bob");

        KNSetOptions(c.options);
        EXPECT_EQ(Fetch(), c.kept) << c.options;
        EXPECT_EQ(Stored(), c.kept) << c.options;
    }
    EXPECT_EQ(database.Count("Notify WHERE DestinationID = 'ann'"), 1);
    EXPECT_EQ(callbacks, 0);
}

TEST_P(Client, AnUnreadableCurrentUserEndsThePollBeforeItDeletesAnything)
{
    Send("older", "bob");
    Send("from nobody", "");
    Send("newer", "bob");
    const struct {
        int options;
        int result;
    } cases[] = {
        {0, KEResult::NotLoggedOn},
        {KNClientOption::DropDuplicates, KEResult::NotLoggedOn},
        {KNClientOption::KeepOwn, KEResult::Ok}, // needs no user
    };
    for (const auto& c : cases) {
        KNSetOptions(c.options);
        const FailingCurrentUser failing(KEResult::NotLoggedOn);
        KSNotifyList list;
        EXPECT_EQ(KNFetchNotifications(&list), c.result) << c.options;
        EXPECT_THAT(Stored(), ElementsAre("older", "from nobody", "newer")) << c.options;
    }
}

TEST_P(Client, ALogonDuringAPollDoesNotMakeAnothersNotificationsPassForOwn)
{
    using namespace std::chrono_literals;
    database.AddUser("bob");
    Send("from bob", "bob");
    KNSetOptions(0);
    std::future<int> logon;
    {
        const AfterFetch between([&] {
            logon = std::async(std::launch::async, [&] {
                KELogoff();
                KSLogonBlock bob(database.Name(), "bob", TestDatabase::Password,
                                 LogonFlag::KeepSession | LogonFlag::Quiet);
                return KELogon(&bob);
            });
            // Time enough for the logon, unless the poll keeps it waiting.
            logon.wait_for(2s);
        });
        KSNotifyList list;
        EXPECT_EQ(KNFetchNotifications(&list), KEResult::Ok);
    }
    ASSERT_EQ(logon.get(), KEResult::Ok);
    EXPECT_THAT(Stored(), ElementsAre("from bob"));
}

TEST_P(Client, FetchesNothingWithoutAHandler)
{
    EXPECT_EQ(KNSetInterval(LongInterval), KEResult::Ok);
    KNSetMessageHandler(nullptr);
    EXPECT_EQ(KNSetInterval(LongInterval), LongInterval) << "an interval kept for when polling starts";
    Send("waiting", "bob");
    EXPECT_THAT(Fetch(), IsEmpty());
    EXPECT_FALSE(KNHasNotifications());
}

TEST_P(Client, DeletesOnlyWhatItHolds)
{
    Send("refused", "bob");
    Send("deleted elsewhere", "bob");
    KSNotifyList held;
    ASSERT_EQ(KNFetchNotifications(&held), KEResult::Ok);
    ASSERT_EQ(held.GetCount(), 2U);
    EXPECT_TRUE(held.GetAt(0)->IsStored());

    Send("not polled yet", "bob");
    KSNotifyList all;
    ASSERT_EQ(KEFetchNotifications(&all, nullptr, nullptr, KEFlag::Row), KEResult::Ok);
    all.Sort();
    EXPECT_EQ(KNDeleteNotify(all.GetAt(2)), KEResult::Ok);

    database.Execute("DELETE FROM Notify WHERE Description = 'deleted elsewhere'");
    EXPECT_EQ(KNDeleteNotify(held.GetAt(1)), KEResult::Ok);

    Refuse("DELETE", "OLD.Description = 'refused'");
    EXPECT_EQ(KNDeleteNotify(held.GetAt(0)), KEResult::Failed);
    EXPECT_EQ(held.GetCount(), 1U);
    EXPECT_TRUE(KNHasNotifications());

    StopRefusing();
    EXPECT_EQ(KNDeleteNotify(all.GetAt(0)), KEResult::Ok); // Found by its key.
    EXPECT_TRUE(held.IsEmpty());
    EXPECT_FALSE(KNHasNotifications());
    EXPECT_THAT(Stored(), ElementsAre("not polled yet"));

    EXPECT_EQ(KNDeleteNotify(nullptr), KEResult::NullArgument);
    EXPECT_EQ(KNGetNotifications(nullptr), KEResult::NullArgument);
    EXPECT_EQ(KNFetchNotifications(nullptr), KEResult::NullArgument);
}

TEST_P(Client, HandedOutRecordsOutliveThePollsThatDropThem)
{
    KNSetOptions(KNClientOption::DropDuplicates);
    Send("superseded", "bob");
    Send("stays", "bob", "2");
    KSNotifyList held;
    ASSERT_EQ(KNFetchNotifications(&held), KEResult::Ok);

    Send("newer", "bob");
    KNSetInterval(1);
    ASSERT_TRUE(WaitForAWholePoll());
    EXPECT_THAT(Stored(), ElementsAre("stays", "newer"));
    ASSERT_EQ(held.GetCount(), 2U);
    EXPECT_EQ(held.GetAt(0)->Description, "superseded");

    KSNotifyList current;
    ASSERT_EQ(KNGetNotifications(&current), KEResult::Ok);
    ASSERT_EQ(held.GetCount(), 1U);
    EXPECT_TRUE(current.Contains(*held.GetAt(0)));
    EXPECT_EQ(current.GetCount(), 2U);
}

TEST_P(Client, FailedPollKeepsTheListAndStillCallsBack)
{
    Send("earlier", "bob");
    ASSERT_THAT(Fetch(), ElementsAre("earlier"));
    KELogoff();

    KSNotifyList list;
    EXPECT_EQ(KNFetchNotifications(&list), KEResult::NotLoggedOn);
    KNSetInterval(1);
    EXPECT_TRUE(Eventually([] { return callbacks > 0; }));
}

TEST(Inbox, DeletedNotificationDoesNotComeBackThroughAPollUnderWay)
{
    KSNotifyList polled;
    KNInbox inbox;
    inbox.BeginPoll();
    const KSNotifyTrigger& read = polled.AddNew();
    inbox.Forget(read);
    inbox.Replace(polled);
    EXPECT_TRUE(inbox.IsEmpty());
}

} // namespace

// A program's own definitions take precedence over those of its libraries.
int KEFetchNotifications(KSNotifyList* list, KSNotifyList* lookup, const char* selection, KEFlags flags)
{
    static const auto engines =
        reinterpret_cast<decltype(&KEFetchNotifications)>(dlsym(RTLD_NEXT, "KEFetchNotifications"));
    const int result = engines(list, lookup, selection, flags);
    if (const auto action = std::exchange(afterFetch, nullptr))
        action();
    return result;
}
