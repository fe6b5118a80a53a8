// The database engine, libkordata: the only door to the database.
//
// Results.     Functions return a KEResult, or the message handler's answer to a database error. A null
//              record or list gives NullArgument; a lookup list and a selection may be null.
// Threads.     Any thread may call; one lock serialises them.
// Writing.     An operation is one transaction with its notification trigger. If it fails, the database and
//              the record's id, stamp, flag and state words are as they were.
// Selections.  Null selects the record by its key, or every row for a list. Anything else is appended to the
//              statement: " WHERE Status = \"Open\"". Texts stand in '...' or "...", with the quote doubled
//              inside, and dates in #month/day/year h:m:s#; $USERID and $TIME stand for the current user and
//              time. A ";" or a comment outside a literal is refused.
// Fetching.    A row goes to the record with its key in the lookup list, else to the record passed, else to
//              a new record. One that already exists is overwritten only with KEFlag::Refresh, and that
//              includes the record passed. The list passed adopts new records, unless KEFlag::AddToLookup
//              gives them to the lookup list; then it only refers to them. Rows that the user may not fetch
//              are left out.
#pragma once

#include "engine/errorinfo.h"
#include "engine/flags.h"
#include "engine/results.h"
#include "engine/tableinfo.h"

class KSAccount;
class KSAccountList;
class KSConfiguration;
class KSContact;
class KSContactList;
class KSGroup;
class KSGroupList;
class KSIncident;
class KSIncidentList;
class KSNotifyList;
class KSNotifyTrigger;
class KSParameter;
class KSParameterList;
class KSProject;
class KSProjectList;
class KSRelationList;
class KSReport;
class KSReportList;
class KSSecurityList;
class KSUser;
class KSUserList;
struct KSDBVersionInfo;
struct KSLogonInfo;

extern "C" {

// Logon

/// Ends any earlier logon and logs on. An operation that finds the connection lost fails, and the next one
/// connects again.
int KELogon(KSLogonInfo* info);
int KELogoff();
/// The record belongs to the engine and lives as long as the process. It is empty before the first logon.
int KECurrentUser(KSUser** user);

// Lock and transactions. Calls nest and must pair on one thread. While a thread holds the lock, its rights
// are not tested and all its operations are one transaction.

/// 1 when this call took the outermost lock, else 0.
int KELock();
/// 1 when the lock is now free, else 0. The outermost one commits what was written under it.
int KEUnLock();
int KEBeginTransaction();
/// The outermost end commits, or rolls back if `rollback` is not 0. A write that fails takes the whole
/// transaction with it: later writes under the same lock give the same result, and so does the commit.
int KEEndTransaction(int rollback);

// Control

/// Shows a box that says the engine is there, and returns -1.
int KEPing();
/// Whether changes write notification triggers; they do at first.
int KESetAutoNotify(int on);
/// Returns `handler`. With none, the engine shows errors in a message box.
KEMessageHandler KESetMessageHandler(KEMessageHandler handler);
KEProgressHandler KESetProgressHandler(KEProgressHandler handler);
/// Returns `handler`. With none, an operation waits for other programs up to the data source's Timeout in
/// all.
KEWaitHandler KESetWaitHandler(KEWaitHandler handler);
/// Cancels the statement that is running, if any, and returns 0 or how the cancel failed. It does not wait
/// for the lock.
int KECancel();
/// Callbacks for client libraries that insist on having them. They return 0 and change nothing.
int KDBMessageCallback(void* source, long nativeCode, int state, int severity, const char* message,
                       const char* dataSource, const char* user);
int KDBErrorCallback(void* source, int severity, int nativeCode, int systemCode, const char* message,
                     const char* systemMessage);

// SQL and catalogue

/// The text in the connected database's dialect, valid until this thread's next call. Null for null, and for
/// a text that is refused.
const char* KEFilterSQL(const char* sql);
int KEDBVersion(KSDBVersionInfo* info);
/// Completes a description, of which the name is given, from the driver's catalogue.
int KEGetTableLocation(KSTableInfo* table);
/// Appends every table of the data source, as the driver describes it.
int KEGetTables(KSTableList* tables);
/// Appends what can be queried: accounts, contacts, incidents, projects, groups, users, incident history.
int KEFetchTables(KSTableList* tables);

// Incidents (KEIncidentSet)

int KEInsertIncident(KSIncident* incident, KEFlags flags);
int KEModifyIncident(KSIncident* incident, const char* selection, KEFlags flags);
int KEDeleteIncident(KSIncident* incident, const char* selection, KEFlags flags);
int KEFetchIncident(KSIncident* incident, KSIncidentList* lookup, const char* selection, KEFlags flags);
int KEFetchIncidents(KSIncidentList* list, KSIncidentList* lookup, const char* selection, KEFlags flags);
int KEFetchIncidentContacts(KSIncident* incident, KSContactList* list, KSContactList* lookup, KEFlags flags);
int KEFetchIncidentUsers(KSIncident* incident, KSUserList* list, KSUserList* lookup, KEFlags flags);
/// The links that start at this incident; `relations` adopts one record for each, at the same index.
int KEFetchIncidentIncidents(KSIncident* incident, KSIncidentList* list, KSIncidentList* lookup,
                             KSRelationList* relations, KEFlags flags);

// Projects (KEProjectSet)

int KEInsertProject(KSProject* project, KEFlags flags);
int KEModifyProject(KSProject* project, const char* selection, KEFlags flags);
int KEDeleteProject(KSProject* project, const char* selection, KEFlags flags);
int KEFetchProject(KSProject* project, KSProjectList* lookup, const char* selection, KEFlags flags);
int KEFetchProjects(KSProjectList* list, KSProjectList* lookup, const char* selection, KEFlags flags);
int KEFetchProjectAccount(KSProject* project, KSAccount* account, KSAccountList* lookup, KEFlags flags);
int KEFetchProjectIncidents(KSProject* project, KSIncidentList* list, KSIncidentList* lookup, KEFlags flags);
int KEFetchProjectUsers(KSProject* project, KSUserList* list, KSUserList* lookup, KEFlags flags);
/// The links that start at this project; `relations` adopts one record for each, at the same index.
int KEFetchProjectProjects(KSProject* project, KSProjectList* list, KSProjectList* lookup,
                           KSRelationList* relations, KEFlags flags);

// Accounts (KEAccountSet)

int KEInsertAccount(KSAccount* account, KEFlags flags);
int KEModifyAccount(KSAccount* account, const char* selection, KEFlags flags);
int KEDeleteAccount(KSAccount* account, const char* selection, KEFlags flags);
int KEFetchAccount(KSAccount* account, KSAccountList* lookup, const char* selection, KEFlags flags);
int KEFetchAccounts(KSAccountList* list, KSAccountList* lookup, const char* selection, KEFlags flags);
int KEFetchAccountContacts(KSAccount* account, KSContactList* list, KSContactList* lookup, KEFlags flags);
int KEFetchAccountProjects(KSAccount* account, KSProjectList* list, KSProjectList* lookup, KEFlags flags);

// Contacts (KEContactSet)

int KEInsertContact(KSContact* contact, KEFlags flags);
int KEModifyContact(KSContact* contact, const char* selection, KEFlags flags);
int KEDeleteContact(KSContact* contact, const char* selection, KEFlags flags);
int KEFetchContact(KSContact* contact, KSContactList* lookup, const char* selection, KEFlags flags);
int KEFetchContacts(KSContactList* list, KSContactList* lookup, const char* selection, KEFlags flags);
int KEFetchContactAccounts(KSContact* contact, KSAccountList* list, KSAccountList* lookup, KEFlags flags);
int KEFetchContactIncidents(KSContact* contact, KSIncidentList* list, KSIncidentList* lookup, KEFlags flags);

// Users (KEUserSet). Only the administrator fetches others' passwords; a modify keeps one that was withheld.

int KEInsertUser(KSUser* user, KEFlags flags);
int KEModifyUser(KSUser* user, const char* selection, KEFlags flags);
int KEDeleteUser(KSUser* user, const char* selection, KEFlags flags);
int KEFetchUser(KSUser* user, KSUserList* lookup, const char* selection, KEFlags flags);
int KEFetchUsers(KSUserList* list, KSUserList* lookup, const char* selection, KEFlags flags);
/// `entries` adopts the user's security entries; `groups` is the lookup list for the groups they name.
int KEFetchUserSecurity(KSUser* user, KSSecurityList* entries, KSGroupList* groups, KEFlags flags);
/// Hands the user's incidents, projects, accounts and notifications to the replacement.
int KEReplaceUser(KSUser* user, KSUser* replacement, int unused, KEFlags flags);

// Groups

int KEInsertGroup(KSGroup* group, KEFlags flags);
int KEModifyGroup(KSGroup* group, const char* selection, KEFlags flags);
int KEDeleteGroup(KSGroup* group, const char* selection, KEFlags flags);
int KEFetchGroup(KSGroup* group, KSGroupList* lookup, const char* selection, KEFlags flags);
int KEFetchGroups(KSGroupList* list, KSGroupList* lookup, const char* selection, KEFlags flags);

// Reports

int KEInsertReport(KSReport* report, KEFlags flags);
int KEModifyReport(KSReport* report, const char* selection, KEFlags flags);
int KEDeleteReport(KSReport* report, const char* selection, KEFlags flags);
int KEFetchReport(KSReport* report, KSReportList* lookup, const char* selection, KEFlags flags);
int KEFetchReports(KSReportList* list, KSReportList* lookup, const char* selection, KEFlags flags);

// Configuration (KEConfigurationSet)

int KEInsertConfiguration(KSConfiguration* configuration, KEFlags flags);
/// The id and stamp counters never move backwards, however old the record's are.
int KEModifyConfiguration(KSConfiguration* configuration, const char* selection, KEFlags flags);
int KEDeleteConfiguration(KSConfiguration* configuration, const char* selection, KEFlags flags);
int KEFetchConfiguration(KSConfiguration* configuration, const char* selection, KEFlags flags);

// Parameters. `kind` is the number of the lookup list, as in the configuration record.

int KEInsertParameter(KSParameter* parameter, int kind, KEFlags flags);
int KEModifyParameter(KSParameter* parameter, int kind, const char* selection, KEFlags flags);
int KEDeleteParameter(KSParameter* parameter, int kind, const char* selection, KEFlags flags);
int KEFetchParameter(KSParameter* parameter, KSParameterList* lookup, int kind, const char* selection,
                     KEFlags flags);
int KEFetchParameters(KSParameterList* list, KSParameterList* lookup, int kind, const char* selection,
                      KEFlags flags);
/// Changes every contact, incident or link that uses the value.
int KEReplaceParameter(KSParameter* value, KSParameter* replacement, int kind, int unused, KEFlags flags);

// Notifications and their triggers. The two inserts do nothing while KESetAutoNotify is off.

int KEInsertNotify(KSNotifyTrigger* notification, KEFlags flags);
int KEModifyNotify(KSNotifyTrigger* notification, const char* selection, KEFlags flags);
int KEDeleteNotify(KSNotifyTrigger* notification, const char* selection, KEFlags flags);
int KEFetchNotify(KSNotifyTrigger* notification, KSNotifyList* lookup, const char* selection, KEFlags flags);
/// Without a selection, the current user's.
int KEFetchNotifications(KSNotifyList* list, KSNotifyList* lookup, const char* selection, KEFlags flags);
int KEInsertNotifyTrigger(KSNotifyTrigger* trigger, KEFlags flags);
int KEDeleteNotifyTrigger(KSNotifyTrigger* trigger, const char* selection, KEFlags flags);
int KEFetchNotificationTriggers(KSNotifyList* list, KSNotifyList* lookup, const char* selection,
                                KEFlags flags);

// The whole database and its data-set file; for the administrator only.

int KELoadData(const char* path, int options);
int KESaveData(const char* path, int options);

} // extern "C"
