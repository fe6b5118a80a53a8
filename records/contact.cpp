#include "records/contact.h"

#include "records/account.h"
#include "records/base/layout.h"
#include "records/incident.h"
#include "records/streams/chunkstream.h"

const KSLayout& KSContact::Layout() const
{
    using C = KSContact;
    constexpr unsigned Optional = FieldUse::Find | FieldUse::Empty;
    static const std::vector<KSFieldInfo> fields{
        {&C::ContactID, Field::ContactID, NoLimit, FieldUse::Null | FieldUse::Empty},
        {&C::FirstName, Field::FirstName, 32, FieldUse::All},
        {&C::LastName, Field::LastName, 32, FieldUse::All},
        {&C::Address, Field::Address, 64, Optional},
        {&C::City, Field::City, 32, Optional},
        {&C::State, Field::State, 5, Optional},
        {&C::Zip, Field::Zip, 20, Optional},
        {&C::Region, Field::Region, 10, Optional},
        {&C::Country, Field::Country, 32, Optional},
        {&C::Company, Field::Company, 64, Optional},
        {&C::Department, Field::Department, 64, Optional},
        {&C::Title, Field::Title, 32, Optional},
        {&C::PrimaryPhone, Field::PrimaryPhone, 30, Optional},
        {&C::SecondaryPhone, Field::SecondaryPhone, 30, Optional},
        {&C::Pager, Field::Pager, 30, Optional},
        {&C::FaxNumber, Field::FaxNumber, 30, Optional},
        {&C::Email, Field::Email, 128, Optional},
        {&C::Description, Field::Description, LongTextLimit, Optional},
        {&C::ContactType, Field::ContactType, 32, FieldUse::All},
    };
    static const KSLayout layout{fields, InOrder(fields), InOrder(fields), InOrder(fields)};
    return layout;
}

std::string KSContact::FullName() const
{
    return FirstName + (FirstName.empty() || LastName.empty() ? "" : " ") + LastName;
}

bool KSContact::IsEmpty() const
{
    return m_accounts.IsEmpty() && m_incidents.IsEmpty() && m_hardware.IsEmpty() &&
           KSWithCustomFields::IsEmpty();
}

void KSContact::AddAccount(KSAccount& account)
{
    account.AddContact(*this);
}

void KSContact::AddAccounts(const KSAccountList& accounts)
{
    for (KSAccount& account : accounts)
        AddAccount(account);
}

int KSContact::RemoveAccount(KSAccount& account)
{
    return account.RemoveContact(*this);
}

void KSContact::RemoveAllAccounts()
{
    for (KSAccount& account : m_accounts)
        RemoveAccount(account);
}

void KSContact::AddIncident(KSIncident& incident)
{
    incident.AddContact(*this);
}

void KSContact::AddIncidents(const KSIncidentList& incidents)
{
    for (KSIncident& incident : incidents)
        AddIncident(incident);
}

int KSContact::RemoveIncident(KSIncident& incident)
{
    return incident.RemoveContact(*this);
}

void KSContact::RemoveAllIncidents()
{
    for (KSIncident& incident : m_incidents)
        RemoveIncident(incident);
}

KSHardware& KSContact::AddHardware(std::unique_ptr<KSHardware> hardware)
{
    hardware->ContactID = ContactID;
    return m_hardware.Adopt(std::move(hardware));
}

std::unique_ptr<KSHardware> KSContact::RemoveHardware(KSHardware& hardware)
{
    std::unique_ptr<KSHardware> removed = m_hardware.Release(hardware);
    if (removed)
        removed->ContactID = NullInt;
    return removed;
}

void KSContact::RemoveAllLinks()
{
    Unlink();
    RemoveAllHardware();
}

void KSContact::Unlink()
{
    RemoveAllAccounts();
    RemoveAllIncidents();
}

void KSContact::WriteSubChunks(KSChunkStream& stream)
{
    stream.WriteRecords(ChunkTag::Hardware, m_hardware);
}

void KSContact::ReadSubChunk(KSChunkStream& stream, KSTag tag)
{
    if (tag != ChunkTag::Hardware)
        KSWithCustomFields::ReadSubChunk(stream, tag);
    else if (auto hardware = stream.ReadRecord<KSHardware>())
        AddHardware(std::move(hardware));
}
