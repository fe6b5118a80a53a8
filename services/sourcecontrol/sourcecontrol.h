// korsource: browsing source control, and getting, checking out and checking in an incident's files.
//
// An item is named by a KSSource whose Name is a path below "$/". A null Version means the
// latest. Questions and reasons reach the user through core::ShowMessage.
// All calls belong on one thread. docs/sourcecontrol.md describes the server directory.
#pragma once

#include "records/logoninfo.h"
#include "records/source.h"

#include <cstdint>

namespace KVResult {
inline constexpr int Ok = 0;
inline constexpr int AlreadyLoggedOn = 1001;
inline constexpr int NullArgument = -3;
inline constexpr int NotLoggedOn = -1001;
inline constexpr int Failed = -1002;
inline constexpr int PermissionDenied = -1003;
inline constexpr int InvalidServer = -1004; ///< No directory, no SRCSAFE.INI, or a cycle of includes.
inline constexpr int InvalidItem = -1007;
inline constexpr int LoadFailed = -1008;
inline constexpr int InitFailed = -1009;
inline constexpr int InfoFailed = -1010;
inline constexpr int HistoryFailed = -1011;
inline constexpr int ReadFailed = -1013;
inline constexpr int UpdateFailed = -1014;
inline constexpr int GetFailed = -1015;
inline constexpr int UndoFailed = -1016;
inline constexpr int InvalidUser = -1017;
inline constexpr int InvalidPassword = -1018;
inline constexpr int LogonFailed = -1019;
} // namespace KVResult

using KVFlags = std::uint32_t;

namespace KVFlag {
inline constexpr KVFlags KeepCheckedOut = 0x1;  ///< A check-in leaves the file checked out.
inline constexpr KVFlags RemoveLocalCopy = 0x2; ///< A check-in or an undo that ends the check-out removes it.
inline constexpr KVFlags ReadOnlyCopy = 0x10;   ///< A copy that is not checked out is write-protected.
inline constexpr KVFlags VersionTime = 0x20;    ///< A fetched copy bears its version's date.
inline constexpr KVFlags CheckOut = 0x10000000;
inline constexpr KVFlags UndoCheckOut = 0x20000000;
inline constexpr KVFlags CheckIn = 0x40000000;
} // namespace KVFlag

/// The file that makes a directory a server directory.
inline constexpr const char* KVServerFileName = "SRCSAFE.INI";

extern "C" {

/// Names the directory that holds SRCSAFE.INI, for the next logon.
int KVSetServer(const char* directory);

/// Names the user's working directory, for the next logon. Null or empty leaves it to SRCSAFE.INI.
int KVSetClient(const char* directory);

/// Reads the block's user, password and owner window.
int KVLogon(const KSLogonInfo* logon);
int KVLogoff();
int KVIsLogon();

/// Bracket a run of calls: "Yes All" and "No All" hold until its end. KVTransaction does both.
int KVBeginTransaction(); ///< Not a result code: always 1.
int KVEndTransaction();

/// The project "$/", which the library owns. With flags 0 its children are its present sub-projects and
/// files; those of a sub-project come from the three listings below.
int KVGetRoot(KSSource** root, KVFlags flags);

/// The listings and the history append new records, which the list owns.
int KVGetProjects(const KSSource* project, KSSourceList* projects);
int KVGetFileNames(const KSSource* project, KSSourceList* files); ///< With their details.
/// Names only. A null list skips that kind.
int KVGetProjectContents(const KSSource* project, KSSourceList* projects, KSSourceList* files);

/// Of a file or a project, newest first: an entry for each version, and one for each label on a version.
/// Only the latter have a Label.
int KVFileHistory(const KSSource* item, KSSourceList* entries);

/// A KSUser for each entry of the users file.
int KVGetUsers(KSUserList* users);

/// Fetches the record's version, or with CheckOut claims the file and fetches its latest. The record then
/// holds its details and the path of the copy.
int KVGetFile(KSSource* file, KVFlags flags);

/// With CheckIn, stores the checked-out copy under the record's comment, and the record names the new
/// version; without, undoes the check-out.
int KVPutFile(KSSource* file, KVFlags flags);

/// Fills in the version's number, date and comment, the check-out state, and the user: who has the
/// file checked out, else who made the version. The local path is only ever a copy of this user's.
int KVGetDetail(KSSource* file);
int KVGetDetails(KSSourceList* files);

/// Whether the copy at the record's local path differs from the latest version.
int KVFileChanged(const KSSource* file, int* changed);

/// Adds to `options` the flags that the server recommends. `item` may be null.
int KVOptions(const KSSource* item, int* options);

/// Stores the file at the record's local path in the project that the record names.
int KVAddFile(const KSSource* file);

/// Only checks the logon and the path: Korvane never removes anything from source control.
int KVRemoveFile(const KSSource* file);
}

class KVTransaction {
public:
    KVTransaction() { KVBeginTransaction(); }
    KVTransaction(const KVTransaction&) = delete;
    KVTransaction& operator=(const KVTransaction&) = delete;
    ~KVTransaction() { KVEndTransaction(); }
};
