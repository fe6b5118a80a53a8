#include "desktop/client/app/notifier.h"

#include "desktop/client/app/namedwindows.h"
#include "desktop/client/app/texts.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/settings/settings.h"
#include "desktop/framework/texts.h"
#include "notify/client/koralertcl.h"
#include "platform/ui/messages.h"
#include "platform/ui/unasked.h"
#include "records/notifytrigger.h"

#include <QApplication>
#include <QTimer>

#include <chrono>

namespace {

constexpr std::chrono::seconds PatienceWithABatch(1);

KMNotifier* notifier = nullptr;

/// Adds to the cache those that it lacks. False when there is none such.
bool CacheNew(const KSNotifyList& current)
{
    KSNotifyList& cached = App().Cache().Notifications;
    KSNotifyList arrived;
    for (KSNotifyTrigger& notification : current) {
        if (!cached.Contains(notification))
            arrived.Add(notification);
    }
    if (arrived.IsEmpty())
        return false;
    cached.Append(arrived);
    App().Broadcast({arrived, KSUpdate::Inserted, KSEntity::Notification, 0});
    return true;
}

} // namespace

KMNotifier::KMNotifier()
{
    notifier = this;
}

KMNotifier::~KMNotifier()
{
    Stop();
    notifier = nullptr;
}

void KMNotifier::Start()
{
    KNSetMessageHandler(NotifyArrivedCallback);

    // What came while the user was away is not kept waiting for the first interval to pass.
    KSNotifyList waiting;
    KNFetchNotifications(&waiting);
    if (!waiting.IsEmpty())
        NotifyArrivedCallback();
}

void KMNotifier::Stop()
{
    KNSetMessageHandler(nullptr);
}

void KMNotifier::ApplySettings() const
{
    const KSSettings& settings = App().Settings();
    KNSetInterval(settings.NotifyInterval);
    KNSetOptions((settings.Notify & KSNotifyOption::Self ? KNClientOption::KeepOwn : 0) |
                 (settings.Notify & KSNotifyOption::DropDuplicates ? KNClientOption::DropDuplicates : 0));
}

bool KMNotifier::FetchNow()
{
    KSNotifyList current;
    const int result = KNFetchNotifications(&current);
    CacheNew(current);
    return DisplayErrorMessage(result);
}

int KMNotifier::NotifyArrivedCallback()
{
    if (notifier)
        ui::RunUnasked(*notifier, [] { notifier->OnNotificationsArrived(); });
    return 0;
}

void KMNotifier::OnNotificationsArrived()
{
    // A batch is not interrupted. Nothing is lost, since the next poll tells of them again.
    if (App().Batch().IsOpen() || !App().Session().IsLoggedOn())
        return;
    KSNotifyList current;
    KNGetNotifications(&current);
    if (!CacheNew(current))
        return;

    const int options = App().Settings().Notify;
    App().SetStatus(ClientTexts::NotificationsWaiting);
    if (options & KSNotifyOption::Beep)
        QApplication::beep();
    if (!(options & KSNotifyOption::Popup) || m_asking)
        return;
    m_asking = true;
    ui::ShowUnasked(*this, [this] { AskToView(); });
}

void KMNotifier::AskToView()
{
    // The question may have waited for the keyboard to rest, and meanwhile a batch may have begun.
    if (App().Batch().IsOpen()) {
        QTimer::singleShot(PatienceWithABatch, this,
                           [this] { ui::ShowUnasked(*this, [this] { AskToView(); }); });
        return;
    }
    const bool view = App().Session().IsLoggedOn() &&
                      ui::ShowMessage(ClientTexts::ViewNotifications, ui::Severity::Information,
                                      ui::Buttons::YesNo) == ui::Answer::Yes;
    m_asking = false;
    if (view)
        KMShowNamedWindow(Texts::Notifications.View());
}
