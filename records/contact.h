// A person at a customer. It owns its hardware, and only refers to its accounts and incidents.
#pragma once

#include "records/customfields.h"
#include "records/hardware.h"
#include "records/lists.h"

class KSContact : public KSWithCustomFields<KSNumberedRecord> {
public:
    struct Field {
        static constexpr KSFieldMask ContactID = 0x1;
        static constexpr KSFieldMask FirstName = 0x2;
        static constexpr KSFieldMask LastName = 0x4;
        static constexpr KSFieldMask ContactType = 0x8;
        static constexpr KSFieldMask Address = 0x10;
        static constexpr KSFieldMask City = 0x20;
        static constexpr KSFieldMask State = 0x40;
        static constexpr KSFieldMask Region = 0x80;
        static constexpr KSFieldMask Country = 0x100;
        static constexpr KSFieldMask Zip = 0x200;
        static constexpr KSFieldMask Company = 0x400;
        static constexpr KSFieldMask Department = 0x800;
        static constexpr KSFieldMask Title = 0x1000;
        static constexpr KSFieldMask PrimaryPhone = 0x2000;
        static constexpr KSFieldMask SecondaryPhone = 0x4000;
        static constexpr KSFieldMask FaxNumber = 0x8000;
        static constexpr KSFieldMask Pager = 0x10000;
        static constexpr KSFieldMask Email = 0x20000;
        static constexpr KSFieldMask Description = 0x40000;
    };

    struct Part {
        static constexpr KSRecordBits Accounts = 0x2;
        static constexpr KSRecordBits Hardware = 0x4;
        static constexpr KSRecordBits Incidents = 0x8;
    };

    ~KSContact() override { Retire(); }

    KSKeyNumber ContactID{this};
    std::string FirstName;
    std::string LastName;
    std::string Address;
    std::string City;
    std::string State;
    std::string Region;
    std::string Country;
    std::string Zip;
    std::string Company;
    std::string Department;
    std::string Title;
    std::string PrimaryPhone;
    std::string SecondaryPhone;
    std::string Pager;
    std::string FaxNumber;
    std::string Email;
    std::string Description;
    std::string ContactType;

    /// First and last name with a blank between them, or whichever the contact has.
    std::string FullName() const;

    // Accounts and incidents change on both sides. Adding one twice adds it once.
    const KSAccountList& GetAccounts() const { return m_accounts; }
    void AddAccount(KSAccount& account);
    void AddAccounts(const KSAccountList& accounts);
    int RemoveAccount(KSAccount& account);
    void RemoveAllAccounts();

    const KSIncidentList& GetIncidents() const { return m_incidents; }
    void AddIncident(KSIncident& incident);
    void AddIncidents(const KSIncidentList& incidents);
    int RemoveIncident(KSIncident& incident);
    void RemoveAllIncidents();

    const KSHardwareList& GetHardware() const { return m_hardware; }
    KSHardware& AddHardware(std::unique_ptr<KSHardware> hardware);

    /// The record is destroyed unless the caller keeps the result.
    std::unique_ptr<KSHardware> RemoveHardware(KSHardware& hardware);
    void RemoveAllHardware() { m_hardware.DeleteAll(); }

    const KSKeyNumber& KeyNumber() const override { return ContactID; }
    const KSLayout& Layout() const override;
    bool IsEmpty() const override;
    void RemoveAllLinks() override;
    void Unlink() override;

private:
    friend class KSAccount;
    friend class KSIncident;

    void WriteSubChunks(KSChunkStream& stream) override;
    void ReadSubChunk(KSChunkStream& stream, std::uint32_t tag) override;

    KSAccountList m_accounts;
    KSIncidentList m_incidents;
    KSHardwareList m_hardware;
};
