// The working object behind the KM functions. It loads the mail component at logon.
#pragma once

#include "platform/mailer/mailer.h"
#include "services/mail/mail.h"

class KMPostOffice {
public:
    explicit KMPostOffice(std::filesystem::path component = mailer::LibraryFile);

    int Logon(const KSLogonInfo& logon);
    int Logoff();
    bool CanMail() const { return m_compose != nullptr; }

    int Send(const KSAccount& account) const;
    int Send(const KSContact& contact) const;
    int Send(const KSIncident& incident) const;
    int Send(const KSProject& project) const;
    int Send(const KSGroup& group) const;
    int Send(const KSUser& user) const;

private:
    int Deliver(mailer::Message message) const;

    std::filesystem::path m_component;
    decltype(&MailerCompose) m_compose = nullptr;
    std::uint32_t m_options = 0;
};
