// Someone who logs on, with the security entries that say what they may do.
#pragma once

#include "records/security.h"

class KSUser : public KSNamedRecord {
public:
    static constexpr std::size_t IdLimit = 128;
    static constexpr std::size_t PasswordLimit = 12;

    struct Field {
        static constexpr KSFieldMask UserID = 0x1;
        static constexpr KSFieldMask Password = 0x2;
    };

    struct Part {
        static constexpr KSRecordBits Security = 0x2;
    };

    ~KSUser() override { Retire(); }

    KSKeyText UserID{this};
    std::string Password;       ///< In the clear; the engine scrambles it for the table.
    std::string When;           ///< When the user was assigned, where users are read through an incident.
    bool Administrator = false; ///< Set by the engine's fetch.

    /// The user owns the entries.
    KSSecurityList& GetSecurity() { return m_security; }
    const KSSecurityList& GetSecurity() const { return m_security; }
    KSSecurity& AddSecurityEntry(std::unique_ptr<KSSecurity> entry)
    {
        return m_security.Adopt(std::move(entry));
    }
    int RemoveSecurity(KSSecurity& entry) { return m_security.Remove(entry); }

    /// A locked user cannot log on until they are given a password.
    void Lock() { Password = LockedPassword; }
    bool IsLocked() const { return Password == LockedPassword; }

    /// Ignores case.
    bool CheckPassword(std::string_view text) const;

    /// All rights for the administrator, and otherwise what the security entries give.
    KSRights RightsOn(KSGuarded entity, std::string_view projectPath = {}) const;
    KSRights AdministrativeRights() const;

    /// Writes this user's rights into an account, contact, incident or project, or the administrative
    /// rights into any other record, and returns them.
    KSRights StampRights(KSRecord& record) const;

    const KSKeyText& KeyName() const override { return UserID; }
    const KSLayout& Layout() const override;
    void CopyFrom(const KSRecord& other) override;

private:
    static constexpr std::string_view LockedPassword = "\x01";

    void WriteSubChunks(KSChunkStream& stream) override;
    void ReadSubChunk(KSChunkStream& stream, std::uint32_t tag) override;

    KSSecurityList m_security;
};
