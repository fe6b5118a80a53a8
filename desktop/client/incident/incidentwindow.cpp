#include "desktop/client/incident/incidentwindow.h"

#include "desktop/client/incident/incidentdocument.h"
#include "desktop/client/incident/incidentheader.h"
#include "desktop/framework/commands.h"

KMIncidentFormWindow::KMIncidentFormWindow(KMIncidentDocument& document)
    : KMFormWindow(document, new KMIncidentHeader(document),
                   {&Cmd::IncidentGeneralPage, &Cmd::IncidentAttributesPage, &Cmd::IncidentContactsPage,
                    &Cmd::IncidentDescriptionPage, &Cmd::IncidentDocumentsPage, &Cmd::IncidentHistoryPage,
                    &Cmd::IncidentIncidentsPage, &Cmd::IncidentResolutionPage, &Cmd::IncidentSourcesPage,
                    &Cmd::IncidentWorkaroundPage})
{
    SetHelpTopic("incident");
    SetActionsMenu({
        ui::Menu("&Contacts", {Cmd::AttachContacts, Cmd::DetachContacts, Cmd::LaunchContacts}),
        ui::Menu("&Documents", {Cmd::AttachDocuments, Cmd::DetachDocuments, Cmd::LaunchDocuments}),
        ui::Menu("&Incidents", {Cmd::AttachIncidents, Cmd::DetachIncidents, Cmd::LaunchIncidents}),
        ui::Menu("&SCCS",
                 {Cmd::AttachSources, Cmd::DetachSources, ui::Separator, Cmd::GetSources, Cmd::CheckOut,
                  Cmd::CheckIn, Cmd::UndoCheckOut, ui::Separator, Cmd::SourceDetails, Cmd::SourceHistory}),
    });
}
