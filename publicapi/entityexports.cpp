// The operations on records, each a pattern of operations.h applied to a kind of entities.h.
#include "publicapi/korlink.h"

#include "publicapi/entities.h"
#include "publicapi/operations.h"

using namespace korlink;

int KIInsertAccount(KIAccountInfo* account)
{
    return Insert<KIAccounts>(account);
}

int KIDeleteAccount(KIAccountInfo* account, const char* selection)
{
    return Delete<KIAccounts>(account, selection);
}

int KIModifyAccount(KIAccountInfo* account, const char* selection)
{
    return Modify<KIAccounts>(account, selection);
}

int KIFetchAccount(KIAccountInfo* account, const char* selection)
{
    return Fetch<KIAccounts>(account, selection);
}

int KIFetchAccounts(int* count, const char* selection)
{
    return FetchList<KIAccounts>(count, selection);
}

int KIGetAccount(KIAccountInfo* account, int index)
{
    return Get<KSAccountList>(account, index);
}

int KIInsertContact(KIContactInfo* contact)
{
    return Insert<KIContacts>(contact);
}

int KIDeleteContact(KIContactInfo* contact, const char* selection)
{
    return Delete<KIContacts>(contact, selection);
}

int KIModifyContact(KIContactInfo* contact, const char* selection)
{
    return Modify<KIContacts>(contact, selection);
}

int KIFetchContact(KIContactInfo* contact, const char* selection)
{
    return Fetch<KIContacts>(contact, selection);
}

int KIFetchContacts(int* count, const char* selection)
{
    return FetchList<KIContacts>(count, selection);
}

int KIGetContact(KIContactInfo* contact, int index)
{
    return Get<KSContactList>(contact, index);
}

int KIInsertIncident(KIIncidentInfo* incident)
{
    return Insert<KIIncidents>(incident);
}

int KIDeleteIncident(KIIncidentInfo* incident, const char* selection)
{
    return Delete<KIIncidents>(incident, selection);
}

int KIModifyIncident(KIIncidentInfo* incident, const char* selection)
{
    return Modify<KIIncidents>(incident, selection);
}

int KIFetchIncident(KIIncidentInfo* incident, const char* selection)
{
    return Fetch<KIIncidents>(incident, selection);
}

int KIFetchIncidents(int* count, const char* selection)
{
    return FetchList<KIIncidents>(count, selection);
}

int KIGetIncident(KIIncidentInfo* incident, int index)
{
    return Get<KSIncidentList>(incident, index);
}

int KIInsertProject(KIProjectInfo* project)
{
    return Insert<KIProjects>(project);
}

int KIDeleteProject(KIProjectInfo* project, const char* selection)
{
    return Delete<KIProjects>(project, selection);
}

int KIModifyProject(KIProjectInfo* project, const char* selection)
{
    return Modify<KIProjects>(project, selection);
}

int KIFetchProject(KIProjectInfo* project, const char* selection)
{
    return Fetch<KIProjects>(project, selection);
}

int KIFetchProjects(int* count, const char* selection)
{
    return FetchList<KIProjects>(count, selection);
}

int KIGetProject(KIProjectInfo* project, int index)
{
    return Get<KSProjectList>(project, index);
}

int KIFetchVersions(KIProjectInfo* project, int* count, const char* selection)
{
    if (!project)
        return KI_NULL_ARGUMENT;
    return FillResults<KSVersionList>(count, [&](KSVersionList& versions) {
        KSProject record;
        ToRecord(*project, record);
        record.RemoveAllVersions();
        const int result =
            KEFetchProject(&record, nullptr, selection, KEFlag::Refresh | KEProjectSet::Versions);
        versions.TakeOverAll(record.GetVersions());
        return result;
    });
}

int KIGetVersion(KIVersionInfo* version, int index)
{
    return Get<KSVersionList>(version, index);
}

int KIInsertUser(KIUserInfo* user)
{
    return Insert<KIUsers>(user);
}

int KIDeleteUser(KIUserInfo* user, const char* selection)
{
    return Delete<KIUsers>(user, selection);
}

int KIModifyUser(KIUserInfo* user, const char* selection)
{
    return Modify<KIUsers>(user, selection);
}

int KIFetchUser(KIUserInfo* user, const char* selection)
{
    return Fetch<KIUsers>(user, selection);
}

int KIFetchUsers(int* count, const char* selection)
{
    return FetchList<KIUsers>(count, selection);
}

int KIGetUser(KIUserInfo* user, int index)
{
    return Get<KSUserList>(user, index);
}

int KIInsertGroup(KIGroupInfo* group)
{
    return Insert<KIGroups>(group);
}

int KIDeleteGroup(KIGroupInfo* group, const char* selection)
{
    return Delete<KIGroups>(group, selection);
}

int KIModifyGroup(KIGroupInfo* group, const char* selection)
{
    return Modify<KIGroups>(group, selection);
}

int KIFetchGroup(KIGroupInfo* group, const char* selection)
{
    return Fetch<KIGroups>(group, selection);
}

int KIFetchGroups(int* count, const char* selection)
{
    return FetchList<KIGroups>(count, selection);
}

int KIGetGroup(KIGroupInfo* group, int index)
{
    return Get<KSGroupList>(group, index);
}

int KIInsertParameter(KIParameterInfo* parameter, int table)
{
    return Insert<KIParameters>(parameter, table);
}

int KIDeleteParameter(KIParameterInfo* parameter, int table, const char* selection)
{
    return Delete<KIParameters>(parameter, selection, table);
}

int KIModifyParameter(KIParameterInfo* parameter, int table, const char* selection)
{
    return Modify<KIParameters>(parameter, selection, table);
}

int KIFetchParameter(KIParameterInfo* parameter, int table, const char* selection)
{
    return Fetch<KIParameters>(parameter, selection, table);
}

int KIFetchParameters(int* count, int table, const char* selection)
{
    return FetchList<KIParameters>(count, selection, table);
}

int KIGetParameter(KIParameterInfo* parameter, int index)
{
    return Get<KSParameterList>(parameter, index);
}

int KIFreeResults()
{
    currentResults.reset();
    return KI_OK;
}
