#include "admin/users/orphans.h"

#include "admin/texts.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/hints/updatehint.h"
#include "platform/ui/messages.h"
#include "records/project.h"
#include "records/user.h"

bool KARemoveOrphanedEntries(const KSUserList& users)
{
    for (KSUser& user : users) {
        bool removed = false;
        for (KSSecurity& entry : user.GetSecurity()) {
            if (entry.Group && entry.Project)
                continue;
            ui::Inform(entry.Group ? ConsoleTexts::ProjectIsGone(entry.ProjectName, user.UserID)
                                   : ConsoleTexts::GroupIsGone(entry.GroupID, user.UserID));
            user.RemoveSecurity(entry);
            user.SetState(KSUser::Part::Security);
            removed = true;
        }
        if (removed && !App().Modify(user))
            return false;
    }
    return true;
}

void KAForgetEntriesOf(const KSRecord& deleted, const KSUserList& users)
{
    for (KSUser& user : users) {
        for (KSSecurity& entry : user.GetSecurity()) {
            if (entry.Group.Get() != &deleted && entry.Project.Get() != &deleted)
                continue;
            user.RemoveSecurity(entry);
            // A project that another program renamed took its stored entries along: they are read again
            // before they are shown, and a store of unsaved entries adds to them without deleting any.
            user.SetFlags(KSUser::Part::Security);
            App().Broadcast({user, KSUpdate::Modified, KSUser::Part::Security});
        }
    }
}
