#include "services/reports/korprint.h"

#include "platform/core/guarded.h"
#include "platform/core/text.h"
#include "records/records.h"
#include "services/reports/reporter.h"

namespace {

reports::Reporter& Reporter()
{
    static reports::Reporter reporter;
    return reporter;
}

std::string Literal(const KSKeyNumber& key)
{
    return std::to_string(key);
}

std::string Literal(const KSKeyText& key)
{
    std::string literal = "\"";
    for (const char character : key)
        literal.append(character == '"' ? 2 : 1, character);
    return literal + '"';
}

template <class Record, class Key>
std::string SelectKeys(const char* column, const KSTypedList<Record>& records, Key Record::*key)
{
    // Not every database takes an empty list.
    if (records.IsEmpty())
        return "1 = 0";
    std::string selection = std::string(column) + " IN (";
    for (const Record& record : records)
        selection += Literal(record.*key) + ',';
    selection.back() = ')';
    return selection;
}

template <class Record, class Key>
int PrintRecords(const KSReport* report, const KSTypedList<Record>* records, const char* selection,
                 int toWindow, const char* column, Key Record::*key)
{
    if (selection || !records)
        return KRPrintReport(report, selection, toWindow);
    return core::Guarded(KRResult::NoEngine, [&] {
        return KRPrintReport(report, SelectKeys(column, *records, key).c_str(), toWindow);
    });
}

} // namespace

int KRSetDirectory(const char* directory)
{
    return core::Guarded(KRResult::NoEngine, [&] { return Reporter().SetDirectory(core::View(directory)); });
}

void KRSetParent(void* window)
{
    Reporter().SetParent(window);
}

void* KRGetWindow()
{
    return Reporter().PreviewWindow();
}

int KRCanReport()
{
    return Reporter().IsLoggedOn();
}

int KRLogon(const KSLogonInfo* logon)
{
    return logon ? core::Guarded(KRResult::NoEngine, [&] { return Reporter().Logon(*logon); })
                 : KRResult::NullArgument;
}

int KRLogoff()
{
    Reporter().Logoff();
    return KRResult::Ok;
}

int KROpen()
{
    return KRResult::Ok;
}

int KRClose()
{
    return KRResult::Ok;
}

int KRPrintReport(const KSReport* report, const char* selection, int toWindow)
{
    if (!report)
        return KRResult::NoReport;
    return core::Guarded(KRResult::NoEngine,
                         [&] { return Reporter().Print(*report, core::View(selection), toWindow != 0); });
}

int KRPrintAccounts(const KSReport* report, const KSAccountList* keys, const char* selection, int toWindow)
{
    return PrintRecords(report, keys, selection, toWindow, "Account.Code", &KSAccount::Code);
}

int KRPrintContacts(const KSReport* report, const KSContactList* keys, const char* selection, int toWindow)
{
    return PrintRecords(report, keys, selection, toWindow, "Contact.ContactID", &KSContact::ContactID);
}

int KRPrintIncidents(const KSReport* report, const KSIncidentList* keys, const char* selection, int toWindow)
{
    return PrintRecords(report, keys, selection, toWindow, "Incident.IncidentID", &KSIncident::IncidentID);
}

int KRPrintProjects(const KSReport* report, const KSProjectList* keys, const char* selection, int toWindow)
{
    return PrintRecords(report, keys, selection, toWindow, "Project.Name", &KSProject::Name);
}

int KRPrintGroups(const KSReport* report, const KSGroupList* keys, const char* selection, int toWindow)
{
    return PrintRecords(report, keys, selection, toWindow, "Group_Security.GroupID", &KSGroup::GroupID);
}

int KRPrintUsers(const KSReport* report, const KSUserList* keys, const char* selection, int toWindow)
{
    return PrintRecords(report, keys, selection, toWindow, "Users.UserID", &KSUser::UserID);
}
