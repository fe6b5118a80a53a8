#include "desktop/framework/nodes/notifynode.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/icons.h"
#include "desktop/framework/nodes/recordcolumns.h"
#include "platform/ui/messages.h"
#include "records/account.h"
#include "records/contact.h"
#include "records/incident.h"
#include "records/notifytrigger.h"
#include "records/project.h"

#include <charconv>

namespace {

/// By the action's number.
constexpr const char* Actions[] = {"Unknown", "Insert", "Update", "Delete", "Status", "Message"};

const char* ActionText(const KSNotify& notification)
{
    return notification.Action >= 0 && notification.Action < std::ssize(Actions)
               ? Actions[notification.Action]
               : "";
}

KSSortKey SubjectKey(const KSNotify& notification)
{
    KSSortKey key = KSSortKey::OfText(notification.KeyValue);
    key.number += 2 * notification.Type; // the text's own number is 0 or 1
    return key;
}

std::int32_t NumberOf(std::string_view key)
{
    std::int32_t number = 0;
    std::from_chars(key.data(), key.data() + key.size(), number);
    return number;
}

/// Reads the record with that key afresh and opens it. When that fails, the cache stays as it was.
template <class Record, class Key>
bool FetchAndOpen(KSTypedList<Record>& cache, Key Record::*field, const auto& key)
{
    auto probe = std::make_unique<Record>();
    (*probe).*field = key;
    probe->ClearFlags(RecordBit::NotStored);
    Record* cached = cache.Find(*probe);
    const KSRef<Record> record = cached ? cached : &cache.Adopt(std::move(probe));

    const KSRecordBits flags = record->GetFlags();
    const bool fetched = App().Refresh(*record);
    if (!record)
        return false;
    if (fetched)
        App().OpenRecordDocument(*record);
    else if (cached)
        record->RestoreWords(flags, record->GetState());
    else
        cache.Remove(*record);
    return fetched;
}

bool ShowSubject(std::int16_t type, const std::string& key)
{
    KSRecordCache& cache = App().Cache();
    switch (type) {
    case NotifyType::Account:
        return FetchAndOpen(cache.Accounts, &KSAccount::Code, key);
    case NotifyType::Contact:
        return FetchAndOpen(cache.Contacts, &KSContact::ContactID, NumberOf(key));
    case NotifyType::Incident:
        return FetchAndOpen(cache.Incidents, &KSIncident::IncidentID, NumberOf(key));
    case NotifyType::Project:
        return FetchAndOpen(cache.Projects, &KSProject::Name, key);
    case NotifyType::Message:
        ui::Inform(ui::ToQt(key));
        return true;
    case NotifyType::Group:
    case NotifyType::User:
    case NotifyType::Configuration:
    case NotifyType::Report:
        return App().RefreshCommonLists();
    default:
        return true;
    }
}

} // namespace

const KSNodeKind& KSNotifyNode::Kind()
{
    using Column = KSColumnsOf<KSNotify>;
    static const KSNodeKind kind{
        KSRank::Notification,
        Icons::Notification,
        KSFormat::Notify,
        {
            Column::Sorted("Notification", 32, &KSNotify::Description, SubjectKey),
            Column::Text("From", 10, &KSNotify::SourceID),
            Column::Sorted(
                "Date", 20, [](const KSNotify& n) { return KSDateTime::FormatTime(n.NotifyDate); },
                [](const KSNotify& n) { return KSSortKey::SmallerFirst(n.Stamp); }),
            Column::Sorted("Action", 9, ActionText,
                           [](const KSNotify& n) { return KSSortKey::SmallerFirst(n.Action); }),
            Column::Text("To", 10, &KSNotify::DestinationID),
        },
    };
    return kind;
}

KSNotifyNode::KSNotifyNode(KSNotifyTrigger& notification) : KSNode(&notification, Kind()) {}

std::string KSNotifyNode::GetCaption() const
{
    return As<KSNotify>().KeyValue;
}

ui::Icon KSNotifyNode::GetImage() const
{
    // By NotifyType.
    constexpr ui::Icon Images[] = {
        Icons::Notification,          Icons::Account, Icons::Contact, Icons::Incident,
        Icons::ProjectAboveIncidents, Icons::Group,   Icons::User};
    const int type = As<KSNotify>().Type;
    return Images[type > 0 && type < std::ssize(Images) ? type : 0];
}

bool KSNotifyNode::Delete()
{
    return App().Delete(*GetRecord());
}

void KSNotifyNode::Open()
{
    // A copy of the key, since the notification may go while a box is up.
    const std::string key = As<KSNotify>().KeyValue;
    if (ShowSubject(As<KSNotify>().Type, key) && IsAlive())
        Remove();
}
