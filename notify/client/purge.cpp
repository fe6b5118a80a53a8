#include "notify/client/purge.h"

#include "engine/kordata.h"
#include "notify/client/koralertcl.h"
#include "platform/core/scopeexit.h"
#include "platform/core/text.h"
#include "records/notifytrigger.h"
#include "records/user.h"

#include <map>
#include <tuple>

namespace {

int ReadCurrentUserId(std::string& userId)
{
    // Under the lock, since another thread may be logging on.
    KELock();
    const core::ScopeExit unlock(KEUnLock);
    KSUser* user = nullptr;
    const int result = KECurrentUser(&user);
    if (result == KEResult::Ok)
        userId = user->UserID;
    return result;
}

/// Equal for two notifications to one user that are IsSameNotification.
auto Gist(const KSNotifyTrigger& notification)
{
    return std::tuple(notification.Type, notification.Action, core::ToLower(notification.KeyValue),
                      core::ToLower(notification.SourceID));
}

} // namespace

int Purge(KSNotifyList& notifications, int options)
{
    if (notifications.IsEmpty())
        return KEResult::Ok;
    notifications.Sort();
    std::map<decltype(Gist({})), std::int32_t> newestStamps;
    for (const KSNotifyTrigger& notification : notifications)
        newestStamps[Gist(notification)] = notification.Stamp;

    // Without the user's id every notification without a source would pass for their own.
    std::string userId;
    const int read = options & KNClientOption::KeepOwn ? KEResult::Ok : ReadCurrentUserId(userId);
    if (read != KEResult::Ok)
        return read;

    const auto isUnwanted = [&](const KSNotifyTrigger& notification) {
        if (!(options & KNClientOption::KeepOwn) && core::EqualNoCase(notification.SourceID, userId))
            return true;
        return (options & KNClientOption::DropDuplicates) &&
               notification.Stamp != newestStamps[Gist(notification)];
    };

    for (KSNotifyTrigger& notification : notifications) {
        if (!isUnwanted(notification))
            continue;
        if (const int result = DeleteStored(notification))
            return result;
        notifications.Remove(notification);
    }
    return KEResult::Ok;
}

int DeleteStored(const KSNotifyTrigger& notification)
{
    const int result = KEDeleteNotify(CopyOf(notification).get(), nullptr, KEFlag::Row);
    return result == KEResult::NoRow ? KEResult::Ok : result;
}
