#include "engine/rows/customertables.h"

#include "records/records.h"

namespace {

const KETableOf<KSAccount> Accounts({
    .name = "Account",
    .columns =
        {
            KEColumn::Text("Code", &KSAccount::Code, KSAccount::CodeLimit).Identifying(),
            KEColumn::Text("Name", &KSAccount::Name, 128).Optional(),
            KEColumn::Text("UserID", &KSAccount::UserID, KSUser::IdLimit).Optional(),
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
            KEColumn::Text("FirstName", &KSContact::FirstName, 32),
            KEColumn::Text("LastName", &KSContact::LastName, 32),
            KEColumn::Text("Address", &KSContact::Address, 64).Optional(),
            KEColumn::Text("City", &KSContact::City, 32).Optional(),
            KEColumn::Text("State", &KSContact::State, 5).Optional(),
            KEColumn::Text("Zip", &KSContact::Zip, 20).Optional(),
            KEColumn::Text("Region", &KSContact::Region, 10).Optional(),
            KEColumn::Text("Country", &KSContact::Country, 32).Optional(),
            KEColumn::Text("Company", &KSContact::Company, 64).Optional(),
            KEColumn::Text("Department", &KSContact::Department, 64).Optional(),
            KEColumn::Text("Title", &KSContact::Title, 32).Optional(),
            KEColumn::Text("PrimaryPhone", &KSContact::PrimaryPhone, 30).Optional(),
            KEColumn::Text("SecondaryPhone", &KSContact::SecondaryPhone, 30).Optional(),
            KEColumn::Text("Pager", &KSContact::Pager, 30).Optional(),
            KEColumn::Text("FaxNumber", &KSContact::FaxNumber, 30).Optional(),
            KEColumn::Text("Email", &KSContact::Email, 128).Optional(),
            KEColumn::LongText("Description", &KSContact::Description).Optional(),
            KEColumn::Text("ContactType", &KSContact::ContactType, KSParameter::NameLimit),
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
