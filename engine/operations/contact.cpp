// A contact's links to accounts and incidents are written with those.
#include "records/contact.h"

#include "engine/operations/fetchedset.h"
#include "engine/operations/keys.h"
#include "engine/rows/customertables.h"
#include "engine/rows/incidenttables.h"

int KEInsertContact(KSContact* contact, KEFlags flags)
{
    return Write(KEContact, contact, Action::Insert, {}, flags, [&](KEDatabase& database) {
        if (!(flags & KEFlag::OwnRow))
            return;
        AssignId(database, KEContact, *contact, &KSContact::ContactID, KECounter::ContactId, flags);
        InsertRow(database, KEContact, *contact);
    });
}

int KEModifyContact(KSContact* contact, const char* selection, KEFlags flags)
{
    return Write(KEContact, contact, Action::Modify, selection, flags, [&](KEDatabase& database) {
        if (!(flags & KEFlag::OwnRow))
            return;
        TakeStoredId(database, KEContact, "ContactID", *contact, &KSContact::ContactID, selection);
        ModifyRow(database, KEContact, *contact, selection);
    });
}

int KEDeleteContact(KSContact* contact, const char* selection, KEFlags flags)
{
    return Write(KEContact, contact, Action::Delete, selection, flags, [&](KEDatabase& database) {
        if (!(flags & KEFlag::OwnRow))
            return;
        const KESelection theirs =
            Naming("ContactID", KEContact, "ContactID", KESelection(selection).Or(KEContact.ByKey(*contact)));
        KEIncidentContact.Delete(database, theirs);
        KEAccountContact.Delete(database, theirs);
        DeleteRow(database, KEContact, *contact, selection);
    });
}

int KEFetchContact(KSContact* contact, KSContactList* lookup, const char* selection, KEFlags flags)
{
    return FetchEntity(KEContact, contact, lookup, selection, flags);
}

int KEFetchContacts(KSContactList* list, KSContactList* lookup, const char* selection, KEFlags flags)
{
    return FetchEntities(KEContact, list, lookup, selection, flags);
}

int KEFetchContactAccounts(KSContact* contact, KSAccountList* list, KSAccountList* lookup, KEFlags flags)
{
    return KESetFetch{KEContactSet::Accounts, KSContact::Part::Accounts,
                      KEAccount}(contact, list, lookup, flags, [&] {
        return Join("Account_Contacts", "Code = AccountCode AND ContactID = ? ORDER BY Code",
                    std::int32_t(contact->ContactID));
    });
}

int KEFetchContactIncidents(KSContact* contact, KSIncidentList* list, KSIncidentList* lookup, KEFlags flags)
{
    return KESetFetch{KEContactSet::Incidents, KSContact::Part::Incidents,
                      KEIncident}(contact, list, lookup, flags, [&] {
        return Join("Incident_Contacts",
                    "Incident.IncidentID = Incident_Contacts.IncidentID AND ContactID = ? ORDER BY "
                    "Incident.IncidentID",
                    std::int32_t(contact->ContactID));
    });
}
