#include "admin/users/userdocument.h"

#include "admin/app/consoleapp.h"
#include "admin/texts.h"
#include "admin/users/passworddialogs.h"
#include "admin/users/relatesecuritydialog.h"
#include "admin/users/userview.h"
#include "desktop/errors/errordisplay.h"
#include "desktop/framework/app/newrecords.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/dialogs/recordnames.h"
#include "desktop/framework/operations/cacheupdates.h"
#include "desktop/framework/operations/questions.h"
#include "desktop/framework/texts.h"
#include "platform/ui/documentmanager.h"
#include "platform/ui/messages.h"
#include "platform/ui/text.h"
#include "records/project.h"

#include <algorithm>

namespace {

ui::ChildWindow* MakeUserWindow(ui::Document& document)
{
    return KADocument::MakeWindow(
        new KAUserView(static_cast<KAUserDocument&>(document)), "users",
        {ui::Menu("Pro&jects", {Cmd::AttachProjects, Cmd::DetachProjects}), Cmd::ChangePassword});
}

bool HasEntryFor(const KSUser& user, const KSProject& project)
{
    const KSSecurityList& entries = user.GetSecurity();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const KSSecurity& entry) { return entry.MatchesProject(project); });
}

} // namespace

ui::DocumentTemplate KAUserDocument::MakeTemplate()
{
    return {.typeId = KSDocumentType(KSEntity::User),
            .name = ConsoleTexts::User,
            .pluralName = Texts::Users,
            .extension = ".kru",
            .icon = Icons::User,
            .createDocument = std::make_unique<KAUserDocument>,
            .createWindow = MakeUserWindow};
}

KAUserDocument::KAUserDocument() : KADocument(KSEntity::User)
{
    Handle(Cmd::AttachProjects, [this] { Attach(); });
    Handle(Cmd::ChangePassword, [this] { ChangePassword(); });
}

QString KAUserDocument::MakeTitle(const KSRecord& record) const
{
    return TitleOf(ConsoleTexts::UserTitle, static_cast<const KSUser&>(record).UserID);
}

bool KAUserDocument::OnNewDocument()
{
    KSUser entered;
    if (!App().CheckConnection() || !KANewUserDialog(entered).Run())
        return false;

    KSUser& user = NewUser();
    user.UserID = entered.UserID;
    user.Password = entered.Password;
    App().Broadcast({user, KSUpdate::Created, RecordBit::Row});
    if (!App().Insert(user)) {
        KSForget(user);
        return false;
    }
    SetRecord(user);
    return true;
}

void KAUserDocument::ChangePassword()
{
    KAApp::ChangePassword(User());
}

/// Projects are made, renamed and deleted in the desktop client, perhaps a minute ago. The user's entries
/// are read after them: those of a project that has gone must be read again.
bool KAUserDocument::FetchWhatAttachOffers()
{
    return KSConnectFor(User()) && DisplayErrorMessage(KSMirrorTable(KSEntity::Project)) &&
           App().FetchParts(User(), KSUser::Part::Security);
}

void KAUserDocument::Attach()
{
    if (User().Administrator)
        return ui::Inform(ConsoleTexts::AdministratorUnrestricted);
    if (!FetchWhatAttachOffers())
        return;

    // An entry whose group is not in the data source would restrict nothing.
    KSGroupList groups;
    for (KSGroup& group : App().Cache().Groups) {
        if (group.IsStored())
            groups.Add(group);
    }
    if (groups.IsEmpty())
        return ui::Inform(ConsoleTexts::NeedsStoredGroup);

    KSProjectList candidates;
    for (const QString& path : KSSortedNamesOf(App().Cache().Projects)) {
        KSProject& project = *App().Cache().Projects.FindByName(ui::FromQt(path));
        if (!HasEntryFor(User(), project))
            candidates.Add(project);
    }
    KSProjectList picks;
    KARelateSecurityDialog dialog(candidates, picks, groups);
    if (!dialog.Run())
        return;

    KSGroup* group = dialog.ChosenGroup();
    for (KSProject& project : picks) {
        KSSecurity& entry =
            User().AddSecurityEntry(std::make_unique<KSSecurity>(project.Name, group->GroupID));
        entry.Group = group;
        entry.Project = &project;
    }
    AnnounceEntries();
}

void KAUserDocument::Detach(const KSSecurityList& entries)
{
    // Reading the entries again replaces those that were passed.
    KSSecurityList unwanted;
    for (const KSSecurity& entry : entries)
        unwanted.Adopt(CopyOf(entry));
    if (unwanted.IsEmpty() || !App().FetchParts(User(), KSUser::Part::Security))
        return;

    for (KSSecurity& entry : User().GetSecurity()) {
        if (unwanted.Find(entry))
            User().RemoveSecurity(entry);
    }
    AnnounceEntries();
}

void KAUserDocument::AnnounceEntries()
{
    SetRecordModified(KSUser::Part::Security);
    App().Broadcast({User(), KSUpdate::Inserted, KSUser::Part::Security});
}
