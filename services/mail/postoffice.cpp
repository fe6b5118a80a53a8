#include "services/mail/postoffice.h"

#include "platform/core/fileguard.h"
#include "platform/core/message.h"
#include "platform/core/paths.h"
#include "platform/core/sharedlibrary.h"
#include "platform/core/text.h"
#include "records/account.h"
#include "records/contact.h"
#include "records/group.h"
#include "records/incident.h"
#include "records/project.h"
#include "records/user.h"
#include "services/attachments/korfiles.h"
#include "services/mail/recordtext.h"
#include "services/sourcecontrol/sourcecontrol.h"

#include <set>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr char Caption[] = "Korvane Mail";

/// Long enough to hear that there is no composer; the program's windows stand still meanwhile.
constexpr std::chrono::seconds Patience{3};

template <class Record>
std::string BodyOf(const Record& record, std::ostream& (*write)(std::ostream&, const Record&))
{
    std::ostringstream body;
    write(KSWriteTextBanner(body), record);
    return body.str();
}

std::vector<mailer::Recipient> RecipientsOf(const KSContactList& contacts)
{
    std::vector<mailer::Recipient> recipients;
    for (const KSContact& contact : contacts) {
        if (!core::Trim(contact.Email).empty())
            recipients.push_back({contact.FullName(), contact.Email});
    }
    return recipients;
}

/// A copy is fetched under the document's name, so a second of that name would replace the first.
std::string UnusedName(const fs::path& name, std::set<std::string>& used)
{
    std::string candidate = name;
    for (int number = 2; !used.insert(candidate).second; ++number)
        candidate = core::NumberedCopyName(name, number);
    return candidate;
}

int FetchDocuments(const KSAttachedDocumentList& documents, std::vector<fs::path>& files)
{
    std::set<std::string> names;
    for (const KSAttachedDocument& document : documents) {
        if (document.DocumentID.empty()) {
            // Until it is stored, its name is the file's path. A name from the database never is.
            if (!document.IsStored())
                files.emplace_back(document.Name.c_str());
            continue;
        }
        const auto copy = CopyOf(document);
        copy->Name = UnusedName(document.Name.c_str(), names);
        if (const int result = KDGetDocument(copy.get()); result != KDResult::Ok)
            return result;
        // The store may have given the copy another name.
        files.emplace_back(copy->LocalPath);
        names.insert(files.back().filename());
    }
    return KMResult::Ok;
}

int FetchSources(const KSSourceList& sources, std::vector<fs::path>& files)
{
    const KVTransaction transaction;
    for (KSSource& source : sources) {
        if (const int result = KVGetFile(&source, 0); result != KVResult::Ok)
            return result;
        files.emplace_back(source.LocalPath);
    }
    return KMResult::Ok;
}

int ResultOf(mailer::Status status)
{
    switch (status) {
    case mailer::Status::Ok:
        return KMResult::Ok;
    case mailer::Status::NoResources:
        return KMResult::NoResources;
    case mailer::Status::BadAttachment:
        return KMResult::BadAttachment;
    case mailer::Status::BadRecipient:
        return KMResult::BadRecipient;
    case mailer::Status::TextTooLarge:
        return KMResult::TextTooLarge;
    case mailer::Status::NoComposer:
        return KMResult::NoComposer;
    case mailer::Status::Failed:
        break;
    }
    return KMResult::Failed;
}

} // namespace

KMPostOffice::KMPostOffice(fs::path component) : m_component(std::move(component)) {}

int KMPostOffice::Logon(const KSLogonInfo& logon)
{
    const core::SharedLibrary library(m_component);
    decltype(&MailerIsAvailable) isAvailable = nullptr;
    if (!library.Bind(isAvailable, "MailerIsAvailable") || !library.Bind(m_compose, "MailerCompose"))
        return KMResult::NotAvailable;
    m_options = logon.flags;
    return isAvailable() ? KMResult::Ok : KMResult::NoComposer;
}

int KMPostOffice::Logoff()
{
    return std::exchange(m_compose, nullptr) ? KMResult::Ok : KMResult::NotAvailable;
}

int KMPostOffice::Send(const KSAccount& account) const
{
    return Deliver({account.Name, BodyOf(account, KSWriteAccountText), RecipientsOf(account.GetContacts())});
}

int KMPostOffice::Send(const KSContact& contact) const
{
    return Deliver({contact.FullName(), BodyOf(contact, KSWriteContactText)});
}

int KMPostOffice::Send(const KSIncident& incident) const
{
    mailer::Message message{incident.Subject, BodyOf(incident, KSWriteIncidentText),
                            RecipientsOf(incident.GetContacts())};
    int result = FetchDocuments(incident.GetDocuments(), message.attachments);
    if (result == KMResult::Ok)
        result = FetchSources(incident.GetSources(), message.attachments);
    return result == KMResult::Ok ? Deliver(std::move(message)) : result;
}

int KMPostOffice::Send(const KSProject& project) const
{
    return Deliver({project.Name, BodyOf(project, KSWriteProjectText)});
}

int KMPostOffice::Send(const KSGroup& group) const
{
    return Deliver({group.GroupID, BodyOf(group, KSWriteGroupText)});
}

int KMPostOffice::Send(const KSUser& user) const
{
    return Deliver({user.UserID, BodyOf(user, KSWriteUserText)});
}

int KMPostOffice::Deliver(mailer::Message message) const
{
    if (!CanMail())
        return KMResult::NotAvailable;
    if (!(m_options & KMOption::Body))
        message.body.clear();
    if (!(m_options & KMOption::Copies))
        message.copies.clear();
    if (!(m_options & KMOption::Attachments))
        message.attachments.clear();
    // The composer would read them in its own time, and send them too.
    for (const fs::path& file : message.attachments) {
        if (const core::FileRefusal refusal = core::RefusalFor(file); refusal != core::FileRefusal::None) {
            core::TellRefusal({.caption = Caption, .text = core::RefusalText(refusal, file)});
            return KMResult::BadAttachment;
        }
    }
    return ResultOf(m_compose(message, Patience));
}
