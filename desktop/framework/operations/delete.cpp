// Deleting.
#include "desktop/framework/app/activity.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/operations/cacheupdates.h"
#include "desktop/framework/operations/placement.h"
#include "desktop/framework/operations/questions.h"
#include "desktop/framework/settings/settings.h"
#include "engine/results.h"
#include "notify/client/koralertcl.h"
#include "records/notifytrigger.h"

namespace {

int DeleteNotification(KSNotifyTrigger& notification)
{
    const KSActivity activity(OperationTexts::DeletingNotification);
    KSNotifyList& notifications = App().Cache().Notifications;
    if (KSNotifyTrigger* cached = notifications.Find(notification)) {
        notifications.Remove(*cached);
        App().Broadcast({*cached, KSUpdate::Deleted, RecordBit::Row});
    }
    return notification.IsStored() ? KNDeleteNotify(&notification) : KEResult::Ok;
}

KSVerdict AskBeforeDeleting(KSRecord& record, const KSEntityDescription& entity)
{
    if (entity.isProtected(record)) {
        DisplayErrorMessage(KEResult::NoRight);
        return KSVerdict::Stop;
    }
    const KSVerdict verdict =
        record.GetState() & RecordBit::Untouched
            ? KSVerdict::Proceed
            : KSConfirm(entity.texts.askDelete, entity.name(record), KSPrompt::OnDelete);
    if (verdict != KSVerdict::Proceed)
        return verdict;
    KSReturnPlaced(record);
    return entity.beforeDelete(record);
}

int Erase(KSRecord& record, const KSEntityDescription& entity)
{
    const KSActivity activity(entity.texts.deleting);
    KSRecord* cached = App().Cache().Find(record);
    const int result =
        record.IsStored() ? entity.erase(record, KEFlag::Row | KEFlag::Interactive) : KEResult::Ok;
    if (result == KEResult::Ok && cached)
        KSForget(*cached);
    return result;
}

} // namespace

bool KSOperations::Delete(KSRecord& record)
{
    // A selection may hold a record that has already gone with its project.
    if (App().Batch().IsBuried(record))
        return true;
    if (auto* notification = dynamic_cast<KSNotifyTrigger*>(&record))
        return KSConnectFor(record) && DisplayErrorMessage(DeleteNotification(*notification));
    if (record.IsStored() && !KSConnectFor(record))
        return false;

    const KSEntityDescription& entity = KSDescribe(KSEntityOf(record));
    if (const KSVerdict verdict = AskBeforeDeleting(record, entity); verdict != KSVerdict::Proceed)
        return verdict == KSVerdict::Skip;
    return DisplayErrorMessage(Erase(record, entity));
}
