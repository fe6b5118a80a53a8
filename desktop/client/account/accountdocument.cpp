#include "desktop/client/account/accountdocument.h"

#include "desktop/client/account/accountviews.h"
#include "desktop/client/account/accountwindow.h"
#include "desktop/client/account/texts.h"
#include "desktop/client/forms/textpage.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/operations/placement.h"
#include "desktop/framework/texts.h"
#include "platform/ui/documentmanager.h"
#include "platform/ui/messages.h"
#include "records/account.h"
#include "records/contact.h"
#include "records/project.h"

namespace {

void PlaceProjects(const KSRecordList& projects, KSAccount* account)
{
    const KSBatch batch;
    for (KSRecord& project : projects) {
        if (!KSPlaceProject(static_cast<KSProject&>(project), account))
            return;
    }
}

} // namespace

KMAccountDocument::KMAccountDocument() : KMDocument(KSEntity::Account)
{
    AddPage(Cmd::AccountDescriptionPage, KEFlag::Row,
            [this] { return new KMTextPage(*this, &KSAccount::Description, AccountTexts::Description); });
    AddPage(Cmd::AccountContactsPage, KEAccountSet::Contacts,
            [this] { return new KMAccountContactsView(*this); });
    AddPage(Cmd::AccountProjectsPage, KEAccountSet::Projects,
            [this] { return new KMAccountProjectsView(*this); });

    HandleOnPage(Cmd::AttachContacts, Cmd::AccountContactsPage, [this] { AttachContacts(); });
    HandleOnPage(Cmd::AttachProjects, Cmd::AccountProjectsPage, [this] { AttachProjects(); });
}

ui::DocumentTemplate KMAccountDocument::MakeTemplate()
{
    return {
        .typeId = KSDocumentType(KSEntity::Account),
        .name = AccountTexts::Account,
        .pluralName = Texts::Accounts,
        .extension = ".kra",
        .icon = Icons::Account,
        .createDocument = [] { return std::make_unique<KMAccountDocument>(); },
        .createWindow =
            [](ui::Document& document) {
                return new KMAccountFormWindow(static_cast<KMAccountDocument&>(document));
            },
    };
}

KSAccount& KMAccountDocument::Account() const
{
    return static_cast<KSAccount&>(*GetRecord());
}

QString KMAccountDocument::MakeTitle(const KSRecord&) const
{
    return TitleOf(AccountTexts::WindowTitle, Account().Name);
}

bool KMAccountDocument::SetCode(const std::string& code)
{
    KSAccount& account = Account();
    if (account.IsStored())
        return true;

    // Projects are linked by the code: without one, or with another account's, they would be lost to this
    // one.
    const KSAccount* holder = code.empty() ? nullptr : App().Cache().Accounts.FindByName(code);
    KSAccount stored; // An account that has not been fetched is linked by its code as soon as it is.
    stored.Code = code;
    if (!holder && !code.empty() && KSReadRow(stored))
        holder = &stored;
    if (holder && holder != &account) {
        ui::ShowError(AccountTexts::CodeTaken(code));
        return false;
    }
    if (code.empty() && !account.GetProjects().IsEmpty()) {
        ui::ShowError(AccountTexts::ProjectsNeedCode);
        return false;
    }

    account.Code = code;
    const KSBatch batch;
    for (KSProject& project : account.GetProjects()) {
        if (project.GetState() & KSProject::Part::Account)
            KSPlaceProject(project, &account);
        else
            project.UnlinkAccount(); // It is stored with the old code, which may be another account's.
    }
    AnnounceSet(KSAccount::Part::Projects);
    return true;
}

void KMAccountDocument::AttachContacts()
{
    KSContactList picks;
    if (!FetchSet(KSAccount::Part::Contacts) ||
        !PickToAttach(KSEntity::Contact, Texts::Contacts, Account().GetContacts(), picks))
        return;
    Account().AddContacts(picks);
    ContactsChanged(picks);
}

void KMAccountDocument::DetachContacts(const KSRecordList& contacts)
{
    if (!FetchSet(KSAccount::Part::Contacts))
        return;
    for (KSRecord& contact : contacts)
        Account().RemoveContact(static_cast<KSContact&>(contact));
    ContactsChanged(contacts);
}

void KMAccountDocument::ContactsChanged(const KSRecordList& contacts)
{
    SetRecordModified(KSAccount::Part::Contacts);
    AnnounceSets(KSAccount::Part::Contacts, contacts, KSContact::Part::Accounts);
}

void KMAccountDocument::AttachProjects()
{
    if (!SaveViews() || !FetchSet(KSAccount::Part::Projects))
        return;
    KSProjectList picks;
    if (Account().Code.empty())
        ui::Inform(AccountTexts::ProjectsNeedCode);
    else if (PickToAttach(KSEntity::Project, Texts::Projects, Account().GetProjects(), picks))
        PlaceProjects(picks, &Account());
}

void KMAccountDocument::DetachProjects(const KSRecordList& projects)
{
    PlaceProjects(projects, nullptr);
}
