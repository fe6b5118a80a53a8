#include "notify/client/koralertcl.h"

#include "engine/results.h"
#include "notify/client/notifyclient.h"
#include "notify/polling/instance.h"
#include "platform/core/guarded.h"

namespace {

KNNotifyClient& Client()
{
    return KNInstance<KNNotifyClient>();
}

} // namespace

int KNSetMessageHandler(KNMessageHandler handler)
{
    return core::Guarded(KEResult::Failed, [&] {
        Client().SetHandler(handler);
        return KEResult::Ok;
    });
}

int KNSetInterval(int seconds)
{
    return Client().SetInterval(seconds);
}

int KNSetOptions(int options)
{
    Client().SetOptions(options);
    return KEResult::Ok;
}

int KNHasNotifications()
{
    return !Client().Inbox().IsEmpty();
}

int KNGetNotifications(KSNotifyList* list)
{
    if (!list)
        return KEResult::NullArgument;
    return core::Guarded(KEResult::Failed, [&] {
        Client().Inbox().HandOut(*list);
        return KEResult::Ok;
    });
}

int KNFetchNotifications(KSNotifyList* list)
{
    if (!list)
        return KEResult::NullArgument;
    const int result = core::Guarded(KEResult::Failed, [] { return Client().Poll(); });
    return result != KEResult::Ok ? result : KNGetNotifications(list);
}

int KNDeleteNotify(KSNotifyTrigger* notification)
{
    if (!notification)
        return KEResult::NullArgument;
    return core::Guarded(KEResult::Failed, [&] { return Client().Delete(*notification); });
}
