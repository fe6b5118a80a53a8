// KSApp's Send.
#include "desktop/framework/app/app.h"

#include "desktop/framework/app/activity.h"
#include "desktop/framework/app/texts.h"
#include "desktop/framework/settings/settings.h"
#include "platform/core/scopeexit.h"
#include "records/records.h"
#include "services/mail/mail.h"

namespace {

struct Mailer {
    KSEntity entity;
    ui::Text name;
    int (*send)(const KSRecord&);
};

template <class Record, int Send(const Record*)>
int SendAs(const KSRecord& record)
{
    return Send(&dynamic_cast<const Record&>(record));
}

constexpr Mailer Mailers[] = {
    {KSEntity::Account, "Account", SendAs<KSAccount, KMSendAccount>},
    {KSEntity::Contact, "Contact", SendAs<KSContact, KMSendContact>},
    {KSEntity::Incident, "Incident", SendAs<KSIncident, KMSendIncident>},
    {KSEntity::Project, "Project", SendAs<KSProject, KMSendProject>},
    {KSEntity::Group, "Group", SendAs<KSGroup, KMSendGroup>},
    {KSEntity::User, "User", SendAs<KSUser, KMSendUser>},
};

const Mailer* MailerOf(const KSRecord& record)
{
    const Mailer* mailer = std::ranges::find(Mailers, KSEntityOf(record), &Mailer::entity);
    return mailer != std::end(Mailers) ? mailer : nullptr;
}

std::uint32_t MessageOptions(int settings)
{
    constexpr std::pair<int, std::uint32_t> Meanings[] = {{KSMailOption::Everything, KMOption::All},
                                                          {KSMailOption::Definition, KMOption::Body},
                                                          {KSMailOption::Attachments, KMOption::Attachments},
                                                          {KSMailOption::Contacts, KMOption::Copies}};
    std::uint32_t options = 0;
    for (const auto& [setting, option] : Meanings)
        options |= settings & setting ? option : 0;
    return options;
}

bool HasSources(const KSRecord& record)
{
    const auto* incident = dynamic_cast<const KSIncident*>(&record);
    return incident && !incident->GetSources().IsEmpty();
}

} // namespace

bool KSApp::CanMail(const KSRecord& record)
{
    return MailerOf(record) != nullptr;
}

bool KSApp::Mail(KSRecord& record)
{
    // Any question on the way may end in a logon that empties the cache.
    const KSRef<KSRecord> alive = &record;
    const Mailer* mailer = MailerOf(record);
    if (!mailer || (record.IsStored() && !Refresh(record)) || !alive)
        return false;

    const KSMailSettings& account = Settings().Mail;
    const std::uint32_t options = MessageOptions(account.Options);
    if ((options & KMOption::Attachments) && HasSources(record) && !LogonSourceControl())
        return false;

    const core::RefusalsTold told;
    const int result = [&] {
        const KSActivity activity(AppTexts::Mailing(mailer->name));
        const KSLogonBlock block({}, account.UserID, account.Password, options);
        const core::ScopeExit logoff([] { KMLogoff(); });
        const int refusal = KMLogon(&block);
        return refusal != KMResult::Ok ? refusal : mailer->send(record);
    }();
    return DisplayErrorMessage(result, told);
}
