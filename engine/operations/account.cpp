#include "records/account.h"

#include "engine/operations/fetchedset.h"
#include "engine/operations/keys.h"
#include "engine/rows/customertables.h"
#include "engine/rows/projecttables.h"
#include "records/contact.h"

namespace {

using Part = KSAccount::Part;

KEMembers ContactsOf(const KSAccount& account)
{
    return {TextOrNull(account.Code), account.GetContacts()};
}

KESelection ContactsByAccount(const KSAccount& account)
{
    return Join(
        "Account_Contacts",
        "Contact.ContactID = Account_Contacts.ContactID AND AccountCode = ? ORDER BY Contact.ContactID",
        account.Code);
}

void ReadContacts(KEDatabase& database, KSAccount& account, KEFlags flags)
{
    if (!(flags & KEAccountSet::Contacts))
        return;
    KEFetchedSet fetched(database, KEContact);
    KEContact.Select(database, ContactsByAccount(account),
                     [&](const odbc::Row& row) { fetched.Take(row, account.GetContacts(), flags); });
    fetched.LinkContacts(account);
    MarkStored(account, Part::Contacts);
}

/// Returns whether there was a row.
bool ModifyOwnRow(KEDatabase& database, KSAccount& account, const KESelection& selection)
{
    const std::optional<std::string> storedCode = StoredKey(database, KEAccount, "Code", account, selection);
    if (!ModifyRow(database, KEAccount, account, selection))
        return false;
    if (storedCode && *storedCode != account.Code) {
        ReplaceKey(database, "Account_Contacts", "AccountCode", *storedCode, account.Code);
        ReplaceKey(database, "Project", "AccountCode", *storedCode, account.Code);
    }
    return true;
}

} // namespace

int KEInsertAccount(KSAccount* account, KEFlags flags)
{
    return Write(KEAccount, account, Action::Insert, {}, flags, [&](KEDatabase& database) {
        if (flags & KEFlag::OwnRow)
            InsertRow(database, KEAccount, *account);
        if (flags & KEAccountSet::Contacts)
            KEAccountContact.Insert(database, *account, Part::Contacts, ContactsOf(*account));
    });
}

int KEModifyAccount(KSAccount* account, const char* selection, KEFlags flags)
{
    return Write(KEAccount, account, Action::Modify, selection, flags, [&](KEDatabase& database) {
        // Sets under the record's own key would belong to no row that the caller chose.
        if (flags & KEFlag::OwnRow) {
            if (!ModifyOwnRow(database, *account, selection))
                return;
        } else {
            RequireRow(database, KEAccount, *account);
        }
        if (flags & KEAccountSet::Contacts)
            KEAccountContact.Rewrite(database, *account, Part::Contacts, ContactsOf(*account));
        // Which account a project has, is saved with the project.
        if (flags & KEAccountSet::Projects)
            account->ClearState(Part::Projects);
    });
}

int KEDeleteAccount(KSAccount* account, const char* selection, KEFlags flags)
{
    return Write(KEAccount, account, Action::Delete, selection, flags, [&](KEDatabase& database) {
        const KESelection theirs =
            Naming("AccountCode", KEAccount, "Code", KESelection(selection).Or(KEAccount.ByKey(*account)));
        if (flags & (KEFlag::OwnRow | KEAccountSet::Projects)) {
            database.Execute("UPDATE Project SET AccountCode = NULL", {}, theirs);
            account->SetFlags(Part::Projects);
        }
        if (flags & (KEFlag::OwnRow | KEAccountSet::Contacts)) {
            KEAccountContact.Delete(database, theirs);
            account->SetFlags(Part::Contacts);
        }
        if (flags & KEFlag::OwnRow)
            DeleteRow(database, KEAccount, *account, selection);
    });
}

int KEFetchAccount(KSAccount* account, KSAccountList* lookup, const char* selection, KEFlags flags)
{
    return Read({account}, [&](KEDatabase& database) {
        if (FetchRowBeforeSets(database, KEAccount, *account, lookup, selection, flags))
            ReadContacts(database, *account, flags);
    });
}

int KEFetchAccounts(KSAccountList* list, KSAccountList* lookup, const char* selection, KEFlags flags)
{
    return Read({list}, [&](KEDatabase& database) {
        if (flags & KEFlag::OwnRow)
            FetchRows(database, KEAccount, *list, lookup, selection, flags);
        for (KSAccount& account : *list)
            ReadContacts(database, account, flags);
    });
}

int KEFetchAccountContacts(KSAccount* account, KSContactList* list, KSContactList* lookup, KEFlags flags)
{
    return KESetFetch{KEAccountSet::Contacts, Part::Contacts,
                      KEContact}(account, list, lookup, flags, [&] { return ContactsByAccount(*account); });
}

int KEFetchAccountProjects(KSAccount* account, KSProjectList* list, KSProjectList* lookup, KEFlags flags)
{
    return KESetFetch{KEAccountSet::Projects, Part::Projects, KEProject}(
        account, list, lookup, flags, [&] { return Where("AccountCode = ? ORDER BY Name", account->Code); });
}
