#include "desktop/client/app/fetchall.h"

#include "desktop/client/app/notifier.h"
#include "desktop/client/app/texts.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/settings/query.h"
#include "desktop/framework/texts.h"
#include "platform/ui/messages.h"

namespace {

struct Offer {
    KSEntity entity;
    ui::Text name;
};

constexpr Offer Offers[] = {
    {KSEntity::Account, Texts::Accounts},           {KSEntity::Contact, Texts::Contacts},
    {KSEntity::Incident, Texts::Incidents},         {KSEntity::Project, Texts::Projects},
    {KSEntity::Notification, Texts::Notifications},
};

bool Fetch(const Offer& offer)
{
    // Inside a batch a query opens no window.
    const KSBatch batch;
    if (offer.entity != KSEntity::Notification)
        return App().RunQuery(std::make_shared<KSQuery>("", KSQueryKindOf(offer.entity)), nullptr);
    return App().CheckConnection() && KMNotifier::FetchNow();
}

} // namespace

bool KMAskFetchAll(KSEntity entity, bool offerCancel)
{
    const auto offer = std::ranges::find(Offers, entity, &Offer::entity);
    if (offer == std::end(Offers) || !App().Cache().List(entity).IsEmpty())
        return true;
    // Restored windows of records fill from their own queries; the notifications have none, so a restored
    // Notifications window still offers to fetch. Inside a batch, the batch's work fills the cache.
    if (entity == KSEntity::Notification ? App().Batch().IsOpen() : App().RestoringWindows)
        return true;

    const ui::Answer answer = ui::Ask(ClientTexts::FetchAll(offer->name),
                                      offerCancel ? ui::Buttons::YesNoCancel : ui::Buttons::YesNo);
    return answer == ui::Answer::Yes ? Fetch(*offer) : answer == ui::Answer::No;
}
