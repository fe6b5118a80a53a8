// The report library: prints or previews a report over the connection that the database logon kept open.
//
// A print is KRLogon, KROpen, one of the KRPrint functions, KRClose and KRLogoff. For a preview, KRSetParent
// comes before the print and KRGetWindow after it. Everything runs on the thread that owns the windows.
#pragma once

class KSAccountList;
class KSContactList;
class KSGroupList;
class KSIncidentList;
class KSProjectList;
class KSReport;
class KSUserList;
struct KSLogonInfo;

/// A positive result is an error of the report engine, which has been shown to the user already.
namespace KRResult {
inline constexpr int Ok = 0;
inline constexpr int NullArgument = -3;
inline constexpr int NoReport = -1500; ///< No report was given, or its file does not exist.
inline constexpr int NoDirectory = -1501;
inline constexpr int NoEngine = -1503; ///< Not logged on, or the report engine is missing or did not open.
inline constexpr int NoPrinter = -1504;
} // namespace KRResult

extern "C" {

/// Where the report files are. The directory is kept even when it does not exist; with none, or an empty
/// one, the reports that come with Korvane are used.
int KRSetDirectory(const char* directory);

/// The widget that becomes the parent, and so the owner, of previews. With none they are top-level windows.
void KRSetParent(void* window);

/// The widget of the last job's preview, or null.
void* KRGetWindow();

/// 1 while logged on.
int KRCanReport();

/// Binds and opens the report engine. `logon` is the block of a database logon that kept its connection.
int KRLogon(const KSLogonInfo* logon);
int KRLogoff();

int KROpen();
int KRClose();

/// Prints the rows that `selection` chooses: a condition in the database engine's notation, with or without
/// a leading WHERE. With none, every row is printed.
int KRPrintReport(const KSReport* report, const char* selection, int toWindow);

/// These print the rows of `selection` when there is one, else the records of `keys`, else every row.
int KRPrintAccounts(const KSReport* report, const KSAccountList* keys, const char* selection, int toWindow);
int KRPrintContacts(const KSReport* report, const KSContactList* keys, const char* selection, int toWindow);
int KRPrintIncidents(const KSReport* report, const KSIncidentList* keys, const char* selection, int toWindow);
int KRPrintProjects(const KSReport* report, const KSProjectList* keys, const char* selection, int toWindow);
int KRPrintGroups(const KSReport* report, const KSGroupList* keys, const char* selection, int toWindow);
int KRPrintUsers(const KSReport* report, const KSUserList* keys, const char* selection, int toWindow);
}
