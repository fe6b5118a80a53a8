#include "desktop/client/contact/contactwindow.h"

#include "desktop/client/contact/contactdocument.h"
#include "desktop/client/contact/contactviews.h"
#include "desktop/framework/commands.h"

KMContactFormWindow::KMContactFormWindow(KMContactDocument& document)
    : KMFormWindow(document, new KMContactHeader(document), document.Pages())
{
    SetHelpTopic("contacts");
    SetActionsMenu(
        {ui::Menu("&Incidents", {Cmd::AttachIncidents, Cmd::DetachIncidents, Cmd::LaunchIncidents})});
}
