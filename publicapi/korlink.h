/* korlink: Korvane's interface for other programs. Plain C; link with `pkg-config --libs korlink`.
 *
 * Call KILogon first and KILogoff last. Every function runs on the caller's thread. A process has one
 * logon and one set of current results, so threads that fetch lists must take turns.
 *
 * Results
 *   Every function returns KI_OK or one of the codes below. A failed call leaves the caller's record
 *   structure as it was. A null structure or count gives KI_NULL_ARGUMENT.
 *
 * Text
 *   All text is UTF-8 in buffers that the caller owns. Each buffer has a capacity: its size in bytes,
 *   terminator included.
 *   - Going in, a text is read up to its terminator; a null pointer or an empty text is "no value". In
 *     projects, users, groups and parameters a capacity below 1 is "no value" too. In accounts, contacts
 *     and incidents the capacity does not matter going in.
 *   - Coming out, a text is cut to fit between two characters and is always terminated; "no value" is the
 *     empty text. A null buffer, or one with a capacity below 1, is not written.
 *   Every successful insert, modify, delete and fetch writes the record back, so a string literal must
 *   have the capacity 0.
 *
 * Selections
 *   A null `selection` means the record with the structure's own key or, for a list, every record.
 *   Otherwise it is the SQL that follows the table's name, such as " WHERE Status = 'Open'". It is run as
 *   it stands: double every apostrophe in a value that you put into it. "$USERID" stands for the user who
 *   is logged on. A ";" or a comment outside a literal is refused.
 *
 * Required fields
 *   An insert needs the fields marked "required", and so does a modify, delete or fetch without a
 *   selection; otherwise the result is KI_REQUIRED_FIELD.
 *
 * Modifying
 *   A modify writes every field of the structure, so fetch the record first, into buffers that are large
 *   enough for its texts. What a structure has no field for stays as it is stored; to keep it, modifying an
 *   incident needs the right to fetch it too. With a selection, an incident or a contact keeps its id, and
 *   a record of another kind takes the structure's key, with its links.
 *
 * Lists
 *   A list fetch replaces the current results and sets `*count`; after a failure there are none and the
 *   count is 0. The KIGet function of the same kind reads them, from index 0 to count - 1.
 *
 * SQLite in the same process
 *   Loading the library changes how every SQLite connection of the process locks its files, the host's own
 *   through sqlite3, ODBC or Qt as well, as long as they use the system's SQLite library. Their locks then
 *   belong to a description of each file instead of the process, so that no close() of a descriptor of the
 *   file elsewhere in the process drops them; other programs are kept out as before. A file that the
 *   process holds locked already as the library is loaded keeps the process's locks until SQLite's last
 *   close of it. Call sqlite3_config(), if at all, before the library is loaded: it initialises SQLite.
 *   A child made with fork() holds none of the parent's locks. A child made without the fork handlers (a
 *   raw clone, _Fork) that does not run another program keeps them, as long as it lives.
 */
#ifndef KORLINK_H
#define KORLINK_H

#include <float.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Results. Other positive numbers report a failure of the database layer. */
enum {
    KI_OK = 0,
    KI_NOT_FOUND = 1,          /* A fetch found no such record, or none that the user may see. */
    KI_NO_CONNECTION = 9,      /* The data source cannot be reached. */
    KI_NO_ROW = 15,            /* A modify or delete found no such record. */
    KI_LOGON_CANCELLED = 4000, /* The user closed the logon dialog. */

    KI_NOT_LOGGED_ON = -1,     /* No KILogon has succeeded, or KILogoff came since. */
    KI_PERMISSION_DENIED = -2, /* The user's rights do not allow this operation on this record. */
    KI_NULL_ARGUMENT = -3,     /* A structure, count or logon block is null. */
    KI_UNKNOWN_USER = -4,      /* The data source has no user of that id. */
    KI_WRONG_PASSWORD = -5,
    KI_CONNECT_FAILED = -6,     /* No such data source, or it refused the logon. */
    KI_TABLE_NOT_FOUND = -7,    /* The data source holds no Korvane database. */
    KI_DATA_CHANGED = -10,      /* Somebody else changed the record during the call. */
    KI_NOT_ADMINISTRATOR = -11, /* KI_LOGON_ADMINISTRATOR for another user. */
    KI_DATABASE_ERROR = -12,    /* The database, or Korvane, refused the call: a duplicate key, too long a
                                 * text, a faulty selection; from KILogon, a database file that cannot be
                                 * used, such as one with a second name (a hard link) or one on a read-only
                                 * mount. Or another program held the database for longer than its data
                                 * source's Timeout: nothing was changed then, and the same call may succeed
                                 * once it lets go. Unless the logon was KI_LOGON_QUIET, the reason is told
                                 * too, in a box. A program without a display logs on quiet (see KILogon),
                                 * and has the result alone. */
    KI_LOGON_REFUSED = -4000,   /* The logon dialog could not connect. */
    KI_WRONG_RESULTS = -5000,   /* The current results are records of another kind. */
    KI_BAD_INDEX = -5001,       /* The index is outside the current results. */
    KI_NO_LOGON_DIALOG = -5002, /* There is no display, or the dialog's library cannot be loaded. */
    KI_REQUIRED_FIELD = -5003,  /* A required field has no value. */
    KI_BAD_PROJECT_PATH = -5004 /* It is missing, does not begin with "/" or holds an apostrophe. */
};

/* "No value" in a number. */
#define KI_NULL_INT INT32_MIN
#define KI_NULL_DOUBLE (-DBL_MAX)

/* ---- Logging on ---- */

enum {
    KI_LOGON_KEEP_CONNECTION = 0x1, /* Stay connected until KILogoff; otherwise every call connects. */
    KI_LOGON_DRIVER_PROMPT = 0x2,   /* Let the ODBC driver ask for what it lacks. */
    KI_LOGON_SYSTEM_USER = 0x4,     /* Connect as the system user, then check the user's own password. */
    KI_LOGON_QUIET = 0x8,           /* Try the given values first, and report errors by code alone. */
    KI_LOGON_ADMINISTRATOR = 0x10   /* Accept only the administrator. */
};

/* A text whose capacity is below 1 is neither read nor written. */
typedef struct KILogonInfo {
    char* DataSource; /* The name of an ODBC data source. */
    char* UserID;
    char* Password;
    char* SystemUserID; /* The database account for KI_LOGON_SYSTEM_USER. */
    char* SystemPassword;
    int16_t DataSourceCapacity;
    int16_t UserIDCapacity;
    int16_t PasswordCapacity;
    int16_t SystemUserIDCapacity;
    int16_t SystemPasswordCapacity;
    void* Connection;  /* Out, with KI_LOGON_KEEP_CONNECTION: the ODBC connection handle. Between calls it
                        * holds no transaction and commits each statement by itself. Statements of your own
                        * may read through it; free each one when it is read, since an open cursor holds
                        * the database for others. One that another program holds up fails busy after a
                        * moment, where the interface's own calls wait up to the data source's Timeout. Leave
                        * its attributes, its transactions and its  disconnection to the interface. */
    int32_t Flags;     /* KI_LOGON_... */
    void* OwnerWindow; /* The QWidget that owns the logon dialog, or null. */
} KILogonInfo;

/* Shows the logon dialog and writes what the user chose back into the buffers. With KI_LOGON_QUIET the
 * dialog appears only when the given values fail. Where there is no display, a failed quiet logon returns
 * the reason for its failure, and any other logon KI_NO_LOGON_DIALOG. */
int KILogon(KILogonInfo* info);

/* Closes the connection. The current results stay readable. */
int KILogoff(void);

/* Whether this process's changes notify the users they concern. On at first. */
int KISetAutoNotify(int on);

/* Has the database engine announce itself, on standard error if the program has no windows. Always KI_OK. */
int KIPing(void);

/* Releases the current results. Always KI_OK. */
int KIFreeResults(void);

/* ---- Accounts: the customers ---- */

typedef struct KIAccountInfo {
    char* Code; /* The key; required. */
    char* Name;
    char* UserID; /* The representative. */
    char* Description;
    double Rate; /* Or KI_NULL_DOUBLE. */
    int16_t CodeCapacity;
    int16_t NameCapacity;
    int16_t UserIDCapacity;
    int16_t DescriptionCapacity;
} KIAccountInfo;

/* Stores a new account. */
int KIInsertAccount(KIAccountInfo* account);
/* Deletes an account. */
int KIDeleteAccount(KIAccountInfo* account, const char* selection);
/* Rewrites an account; its contacts and projects stay. */
int KIModifyAccount(KIAccountInfo* account, const char* selection);
/* Reads one account. */
int KIFetchAccount(KIAccountInfo* account, const char* selection);
/* Makes accounts the current results. */
int KIFetchAccounts(int* count, const char* selection);
/* Reads one result of KIFetchAccounts. */
int KIGetAccount(KIAccountInfo* account, int index);

/* ---- Contacts: the customers' people ---- */

typedef struct KIContactInfo {
    int32_t ContactID; /* The key. */
    char* FirstName;   /* Required. */
    char* LastName;    /* Required. */
    char* Address;
    char* City;
    char* State;
    char* Zip;
    char* Region;
    char* Country;
    char* Company;
    char* Department;
    char* Title;
    char* PrimaryPhone;
    char* SecondaryPhone;
    char* Pager;
    char* FaxNumber;
    char* Email;
    char* Description;
    char* ContactType; /* Required. */
    int16_t FirstNameCapacity;
    int16_t LastNameCapacity;
    int16_t AddressCapacity;
    int16_t CityCapacity;
    int16_t StateCapacity;
    int16_t ZipCapacity;
    int16_t RegionCapacity;
    int16_t CountryCapacity;
    int16_t CompanyCapacity;
    int16_t DepartmentCapacity;
    int16_t TitleCapacity;
    int16_t PrimaryPhoneCapacity;
    int16_t SecondaryPhoneCapacity;
    int16_t PagerCapacity;
    int16_t FaxNumberCapacity;
    int16_t EmailCapacity;
    int16_t DescriptionCapacity;
    int16_t ContactTypeCapacity;
} KIContactInfo;

/* Stores a new contact and returns its id in the structure. */
int KIInsertContact(KIContactInfo* contact);
/* Deletes a contact. */
int KIDeleteContact(KIContactInfo* contact, const char* selection);
/* Rewrites a contact; its accounts and incidents stay. */
int KIModifyContact(KIContactInfo* contact, const char* selection);
/* Reads one contact. Knowing only its id, select it: " WHERE ContactID = 12". */
int KIFetchContact(KIContactInfo* contact, const char* selection);
/* Makes contacts the current results. */
int KIFetchContacts(int* count, const char* selection);
/* Reads one result of KIFetchContacts. */
int KIGetContact(KIContactInfo* contact, int index);

/* ---- Incidents: defects, change requests and support calls ---- */

/* Dates come out as "MM/DD/YYYY hh:mm:ss" in local time. Going in, names of months are understood too. */
enum { KI_DATE_CAPACITY = 20 };

typedef struct KIIncidentInfo {
    int32_t IncidentID; /* The key. */
    char* ProjectName;  /* The project's path; required. */
    char* VersionName;  /* Required. */
    char* IncidentName;
    char* Subject; /* Required. */
    char* Description;
    char* Resolution;
    char* WorkAround;
    char* RequestID; /* The user who asked. */
    char* AssignID;  /* The user who works on it. */
    char* ChangeID;  /* The user who changed it last. */
    char* StartDate;
    char* AssignDate;
    char* ChangeDate;
    char* Category;
    char* Status;
    char* Priority;
    char* Severity;
    int16_t ProjectNameCapacity;
    int16_t VersionNameCapacity;
    int16_t IncidentNameCapacity;
    int16_t SubjectCapacity;
    int16_t DescriptionCapacity;
    int16_t ResolutionCapacity;
    int16_t WorkAroundCapacity;
    int16_t RequestIDCapacity;
    int16_t AssignIDCapacity;
    int16_t ChangeIDCapacity;
    int16_t StartDateCapacity;
    int16_t AssignDateCapacity;
    int16_t ChangeDateCapacity;
    int16_t CategoryCapacity;
    int16_t StatusCapacity;
    int16_t PriorityCapacity;
    int16_t SeverityCapacity;
} KIIncidentInfo;

/* Stores a new incident with its first history entry. Its id, dates and last changer are assigned, and
 * returned in the structure. */
int KIInsertIncident(KIIncidentInfo* incident);
/* Deletes an incident with its history and its links. */
int KIDeleteIncident(KIIncidentInfo* incident, const char* selection);
/* Rewrites an incident; its projected and actual time, attachments and links stay. */
int KIModifyIncident(KIIncidentInfo* incident, const char* selection);
/* Reads one incident. Knowing only its id, select it: " WHERE IncidentID = 12". */
int KIFetchIncident(KIIncidentInfo* incident, const char* selection);
/* Makes incidents the current results. */
int KIFetchIncidents(int* count, const char* selection);
/* Reads one result of KIFetchIncidents. */
int KIGetIncident(KIIncidentInfo* incident, int index);

/* ---- Projects and their versions ---- */

typedef struct KIProjectInfo {
    char* Name;        /* The key: a path such as "/Tools/Editor". See KI_BAD_PROJECT_PATH. */
    char* VersionName; /* Out: the last of the project's versions; not written when it has none. */
    char* Description;
    char* Lead; /* A user id. */
    char* AccountCode;
    int16_t NameCapacity;
    int16_t VersionNameCapacity;
    int16_t DescriptionCapacity;
    int16_t LeadCapacity;
    int16_t AccountCodeCapacity;
} KIProjectInfo;

/* Comes out only. */
typedef struct KIVersionInfo {
    char* VersionName;
    char* ProjectName;
    char* Description;
    int16_t VersionNameCapacity;
    int16_t ProjectNameCapacity;
    int16_t DescriptionCapacity;
} KIVersionInfo;

/* Stores a new project with its first version, which is required. */
int KIInsertProject(KIProjectInfo* project);
/* Deletes a project with its versions and all of its incidents. */
int KIDeleteProject(KIProjectInfo* project, const char* selection);
/* Rewrites a project; its versions stay. */
int KIModifyProject(KIProjectInfo* project, const char* selection);
/* Reads one project. */
int KIFetchProject(KIProjectInfo* project, const char* selection);
/* Makes projects the current results. */
int KIFetchProjects(int* count, const char* selection);
/* Reads one result of KIFetchProjects. */
int KIGetProject(KIProjectInfo* project, int index);
/* Makes the stored versions of the project with that path the current results. */
int KIFetchVersions(KIProjectInfo* project, int* count, const char* selection);
/* Reads one result of KIFetchVersions. */
int KIGetVersion(KIVersionInfo* version, int index);

/* ---- Users ---- */

typedef struct KIUserInfo {
    char* UserID;     /* The key; required. */
    int32_t Reserved; /* Neither read nor written. */
    int16_t UserIDCapacity;
} KIUserInfo;

/* Stores a new user, who has no password until the administrator sets one. */
int KIInsertUser(KIUserInfo* user);
/* Deletes a user, but never the administrator, with their security entries. Records that name the user go on
 * doing so. */
int KIDeleteUser(KIUserInfo* user, const char* selection);
/* Rewrites a user; the password and the security entries stay. The administrator is rewritten by nobody else.
 */
int KIModifyUser(KIUserInfo* user, const char* selection);
/* Reads one user. */
int KIFetchUser(KIUserInfo* user, const char* selection);
/* Makes users the current results. */
int KIFetchUsers(int* count, const char* selection);
/* Reads one result of KIFetchUsers. */
int KIGetUser(KIUserInfo* user, int index);

/* ---- Groups: named sets of rights ---- */

/* A right is an operation shifted to a kind of record: KI_RIGHT_FETCH << KI_RIGHTS_OF_INCIDENTS. */
enum { KI_RIGHT_INSERT = 0x1, KI_RIGHT_DELETE = 0x2, KI_RIGHT_MODIFY = 0x4, KI_RIGHT_FETCH = 0x8 };
enum {
    KI_RIGHTS_OF_ACCOUNTS = 0,
    KI_RIGHTS_OF_CONTACTS = 4,
    KI_RIGHTS_OF_INCIDENTS = 8,
    KI_RIGHTS_OF_PROJECTS = 12
};

typedef struct KIGroupInfo {
    char* GroupID;  /* The key; required. */
    int32_t Rights; /* Or KI_NULL_INT. */
    int16_t GroupIDCapacity;
} KIGroupInfo;

/* Stores a new group. */
int KIInsertGroup(KIGroupInfo* group);
/* Deletes a group. */
int KIDeleteGroup(KIGroupInfo* group, const char* selection);
/* Rewrites a group's rights. */
int KIModifyGroup(KIGroupInfo* group, const char* selection);
/* Reads one group. */
int KIFetchGroup(KIGroupInfo* group, const char* selection);
/* Makes groups the current results. */
int KIFetchGroups(int* count, const char* selection);
/* Reads one result of KIFetchGroups. */
int KIGetGroup(KIGroupInfo* group, int index);

/* ---- Parameters: the values that a field can be chosen from ---- */

/* The `table` argument. The numbers from 6 to 25 are the tables that describe the hardware of contacts. */
enum {
    KI_TABLE_CONTACT_TYPE = 0,
    KI_TABLE_RELATION_TYPE = 1,
    KI_TABLE_CATEGORY = 2,
    KI_TABLE_PRIORITY = 3,
    KI_TABLE_SEVERITY = 4,
    KI_TABLE_STATUS = 5
};

typedef struct KIParameterInfo {
    char* Name; /* The key. */
    char* Description;
    double Weight; /* Its rank in the table, or KI_NULL_DOUBLE. */
    int16_t NameCapacity;
    int16_t DescriptionCapacity;
} KIParameterInfo;

/* Adds a value to a table. */
int KIInsertParameter(KIParameterInfo* parameter, int table);
/* Deletes a value. Records that use it keep it. */
int KIDeleteParameter(KIParameterInfo* parameter, int table, const char* selection);
/* Rewrites a value. */
int KIModifyParameter(KIParameterInfo* parameter, int table, const char* selection);
/* Reads one value. */
int KIFetchParameter(KIParameterInfo* parameter, int table, const char* selection);
/* Makes a table's values the current results. */
int KIFetchParameters(int* count, int table, const char* selection);
/* Reads one result of KIFetchParameters. */
int KIGetParameter(KIParameterInfo* parameter, int index);

#ifdef __cplusplus
}
#endif

#endif
