#include "notify/server/recipients.h"

#include "engine/kordata.h"
#include "records/account.h"
#include "records/incident.h"
#include "records/notifytrigger.h"
#include "records/project.h"
#include "records/user.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr KEFlags FetchRow = KEFlag::Row | KEFlag::Refresh;

// The types from NotifyType::User up to this one concern everybody.
constexpr std::int16_t LastTypeForAllUsers = 9;

/// The engine calls it a success when it passes over a row that the user may not see.
template <class Record, class List>
int Fetch(int (*fetch)(Record*, List*, const char*, KEFlags), Record& record)
{
    const int result = fetch(&record, nullptr, nullptr, FetchRow);
    return result == KEResult::Ok && !record.IsStored() ? KEResult::NoRight : result;
}

int AddUsers(int fetchResult, std::initializer_list<std::string_view> userIds, KNRecipients& recipients)
{
    if (fetchResult != KEResult::Ok)
        return fetchResult == KEResult::NotFound ? KEResult::Ok : fetchResult;
    for (const std::string_view userId : userIds) {
        if (!userId.empty())
            recipients.emplace(userId);
    }
    return KEResult::Ok;
}

int AddRepresentative(const std::string& code, KNRecipients& recipients)
{
    KSAccount account;
    account.Code = code;
    const int result = Fetch(KEFetchAccount, account);
    return AddUsers(result, {account.UserID}, recipients);
}

int AddRequesterAndAssignee(const std::string& id, KNRecipients& recipients)
{
    const long long number = std::strtoll(id.c_str(), nullptr, 10);
    if (!std::in_range<std::int32_t>(number))
        return KEResult::Ok;

    KSIncident incident;
    incident.IncidentID = static_cast<std::int32_t>(number);
    const int result = Fetch(KEFetchIncident, incident);
    return AddUsers(result, {incident.RequestID, incident.AssignID}, recipients);
}

int AddLeadAndParentsLead(const std::string& path, KNRecipients& recipients)
{
    KSProject project;
    project.SetPath(path);
    const int result = Fetch(KEFetchProject, project);

    KSProject parent;
    parent.SetPath(project.GetParentPath());
    if (result != KEResult::Ok || parent.Name.empty())
        return AddUsers(result, {project.Lead}, recipients);

    // A project whose parent is missing, or hidden from the server, still has a lead of its own.
    const int parentResult = Fetch(KEFetchProject, parent);
    const bool parentUnseen = parentResult == KEResult::NotFound || parentResult == KEResult::NoRight;
    return AddUsers(parentUnseen ? KEResult::Ok : parentResult, {project.Lead, parent.Lead}, recipients);
}

int AddAllUsers(KNRecipients& recipients)
{
    KSUserList users;
    const int result = KEFetchUsers(&users, nullptr, nullptr, FetchRow);
    for (const KSUser& user : users)
        recipients.emplace(user.UserID);
    return result;
}

} // namespace

int FindRecipients(const KSNotifyTrigger& trigger, KNRecipients& recipients)
{
    switch (trigger.Type) {
    case NotifyType::Account:
        return AddRepresentative(trigger.KeyValue, recipients);
    case NotifyType::Incident:
        return AddRequesterAndAssignee(trigger.KeyValue, recipients);
    case NotifyType::Project:
        return AddLeadAndParentsLead(trigger.KeyValue, recipients);
    default:
        if (trigger.Type >= NotifyType::User && trigger.Type <= LastTypeForAllUsers)
            return AddAllUsers(recipients);
        return KEResult::Ok;
    }
}
