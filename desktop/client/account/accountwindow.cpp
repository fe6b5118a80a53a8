#include "desktop/client/account/accountwindow.h"

#include "desktop/client/account/accountdocument.h"
#include "desktop/client/account/accountviews.h"
#include "desktop/framework/commands.h"

KMAccountFormWindow::KMAccountFormWindow(KMAccountDocument& document)
    : KMFormWindow(document, new KMAccountHeader(document), document.Pages())
{
    SetHelpTopic("accounts");
    SetActionsMenu({ui::Menu("&Contacts", {Cmd::AttachContacts, Cmd::DetachContacts, Cmd::LaunchContacts}),
                    ui::Menu("&Projects", {Cmd::AttachProjects, Cmd::DetachProjects, Cmd::LaunchProjects})});
}
