#include "engine/rows/customertables.h"

#include "records/records.h"

namespace {

const KETableOf<KSAccount> Accounts({
    .name = "Account",
    .columns =
        {
            KEColumn::Text("Code", &KSAccount::Code).Identifying(),
            KEColumn::Text("Name", &KSAccount::Name).Optional(),
            KEColumn::Text("UserID", &KSAccount::UserID).Optional(),
            KEColumn::LongText("Description", &KSAccount::Description).Optional(),
            KEColumn::Number("Rate", &KSAccount::Rate).Optional(),
            KEColumn::Stamp(),
        },
    .guard = KEGuard::Rows,
    .versioned = true,
    .byKey = [](const KSAccount& account) { return Where("Code = ?", account.Code); },
    .change =
        [](const KSAccount& account) {
            return KEChange{NotifyType::Account, account.Code, account.Name};
        },
});

const KETableOf<KSContact> Contacts({
    .name = "Contact",
    .columns =
        {
            KEColumn::Integer("ContactID", &KSContact::ContactID).Identifying(),
            KEColumn::Text("FirstName", &KSContact::FirstName),
            KEColumn::Text("LastName", &KSContact::LastName),
            KEColumn::Text("Address", &KSContact::Address).Optional(),
            KEColumn::Text("City", &KSContact::City).Optional(),
            KEColumn::Text("State", &KSContact::State).Optional(),
            KEColumn::Text("Zip", &KSContact::Zip).Optional(),
            KEColumn::Text("Region", &KSContact::Region).Optional(),
            KEColumn::Text("Country", &KSContact::Country).Optional(),
            KEColumn::Text("Company", &KSContact::Company).Optional(),
            KEColumn::Text("Department", &KSContact::Department).Optional(),
            KEColumn::Text("Title", &KSContact::Title).Optional(),
            KEColumn::Text("PrimaryPhone", &KSContact::PrimaryPhone).Optional(),
            KEColumn::Text("SecondaryPhone", &KSContact::SecondaryPhone).Optional(),
            KEColumn::Text("Pager", &KSContact::Pager).Optional(),
            KEColumn::Text("FaxNumber", &KSContact::FaxNumber).Optional(),
            KEColumn::Text("Email", &KSContact::Email).Optional(),
            KEColumn::LongText("Description", &KSContact::Description).Optional(),
            KEColumn::Text("ContactType", &KSContact::ContactType),
            KEColumn::Stamp(),
        },
    .guard = KEGuard::Rows,
    .versioned = true,
    .byKey = [](const KSContact& contact) { return Where("ContactID = ?", std::int32_t(contact.ContactID)); },
    .change =
        [](const KSContact& contact) {
            return KEChange{NotifyType::Contact, std::to_string(contact.ContactID), contact.FullName()};
        },
});

} // namespace

const KETable& KEAccount = Accounts;
const KETable& KEContact = Contacts;
const KESetTable KEAccountContact = ContactSet("Account_Contacts", "AccountCode");

KESetTable ContactSet(std::string name, std::string ownerColumn)
{
    return {std::move(name),
            std::move(ownerColumn),
            {KEColumn::Integer("ContactID", &KSContact::ContactID)},
            &Contacts,
            "ContactID"};
}
