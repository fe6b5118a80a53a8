#include "services/mail/mail.h"

#include "platform/core/guarded.h"
#include "services/mail/postoffice.h"

namespace {

KMPostOffice postOffice;

template <class Record>
int Send(const Record* record) noexcept
{
    return record ? core::Guarded(KMResult::Failed, [&] { return postOffice.Send(*record); })
                  : KMResult::NullArgument;
}

} // namespace

int KMLogon(const KSLogonInfo* logon)
{
    return logon ? postOffice.Logon(*logon) : KMResult::NullArgument;
}

int KMLogoff()
{
    return postOffice.Logoff();
}

int KMCanMail()
{
    return postOffice.CanMail();
}

int KMSendAccount(const KSAccount* account)
{
    return Send(account);
}

int KMSendContact(const KSContact* contact)
{
    return Send(contact);
}

int KMSendIncident(const KSIncident* incident)
{
    return Send(incident);
}

int KMSendProject(const KSProject* project)
{
    return Send(project);
}

int KMSendGroup(const KSGroup* group)
{
    return Send(group);
}

int KMSendUser(const KSUser* user)
{
    return Send(user);
}
