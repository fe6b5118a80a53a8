#include "desktop/client/account/accountviews.h"

#include "desktop/client/account/accountdocument.h"
#include "desktop/client/account/texts.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/dialogs/parametercombobox.h"
#include "desktop/framework/lists/entitylists.h"
#include "platform/ui/controls.h"
#include "records/account.h"

#include <QComboBox>
#include <QLineEdit>

KMAccountHeader::KMAccountHeader(KMAccountDocument& document)
    : KMAccountView(document), m_code(ui::LineEdit("code")), m_representative(ui::ComboBox("rep"))
{
    QLineEdit* name = BoundEdit("name", &KSAccount::Name, AccountTexts::Name);
    Bind(m_code,
         {
             .name = AccountTexts::Code,
             .limit = KSAccount::CodeLimit,
             .read = [this](const KSRecord&) { return std::string(GetRecord()->Code); },
             .write = [&document](KSRecord&, const std::string& code) { return document.SetCode(code); },
         });
    BindChoice(m_representative, &KSAccount::UserID);

    ui::Form{
        {"Acco&unt:", name},
        {"C&ode:", m_code, "&Rep:", m_representative},
    }
        .AttachTo(this);
    setFocusProxy(name);
}

void KMAccountHeader::Show(KSAccount& account, KSUpdate code)
{
    if (code == KSUpdate::General || code == KSUpdate::Refresh)
        KSFillWithUsers(*m_representative);
    // The code is the key: storing under another would miss this account's row, or overwrite another's.
    ui::SetReadOnly(*m_code, account.IsStored());
}

KMAccountContactsView::KMAccountContactsView(KMAccountDocument& document)
    : KMRelatedPage(document, new KSContactNodeList,
                    {KSAccount::Part::Contacts, Cmd::AttachContacts, Cmd::DetachContacts, Cmd::LaunchContacts,
                     [this, &document](KSRecord&) { List().ShowRecords(document.Account().GetContacts()); },
                     [&document](const KSRecordList& contacts) { document.DetachContacts(contacts); },
                     "Deta&ch...", "&Launch..."})
{
}

KMAccountProjectsView::KMAccountProjectsView(KMAccountDocument& document)
    : KMRelatedPage(document, new KSProjectNodeList,
                    {KSAccount::Part::Projects, Cmd::AttachProjects, Cmd::DetachProjects, Cmd::LaunchProjects,
                     [this, &document](KSRecord&) { List().ShowRecords(document.Account().GetProjects()); },
                     [&document](const KSRecordList& projects) { document.DetachProjects(projects); },
                     "Deta&ch...", "&Launch..."})
{
}
