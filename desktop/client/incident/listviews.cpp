#include "desktop/client/incident/listviews.h"

#include "desktop/client/incident/incidentdocument.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/lists/entitylists.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "records/incident.h"

using Part = KSIncident::Part;

KMIncidentContactsView::KMIncidentContactsView(KMIncidentDocument& document)
    : KMRelatedPage(
          document, new KSContactNodeList,
          {Part::Contacts, Cmd::AttachContacts, Cmd::DetachContacts, Cmd::LaunchContacts,
           [this, &document](KSRecord&) { List().ShowRecords(document.GetIncident()->GetContacts()); },
           std::bind_front(&KMIncidentDocument::DetachContacts, &document)})
{
}

KMIncidentIncidentsView::KMIncidentIncidentsView(KMIncidentDocument& document)
    : KMRelatedPage(document, new KSLinkedIncidentNodeList,
                    {Part::RelatedIncidents, Cmd::AttachIncidents, Cmd::DetachIncidents, Cmd::LaunchIncidents,
                     [this, &document](KSRecord&) {
                         const KSIncident& incident = *document.GetIncident();
                         static_cast<KSRelatedNodeList&>(List()).ShowRelated(incident.GetRelatedIncidents(),
                                                                             incident.GetRelations());
                     },
                     std::bind_front(&KMIncidentDocument::DetachIncidents, &document), "Deta&ch...",
                     "&Launch..."})
{
}

KMIncidentDocumentView::KMIncidentDocumentView(KMIncidentDocument& document)
    : KMRelatedPage(
          document, new KSDocumentNodeList,
          {Part::Documents, Cmd::AttachDocuments, Cmd::DetachDocuments, Cmd::LaunchDocuments,
           [this, &document](KSRecord&) { List().ShowRecords(document.GetIncident()->GetDocuments()); },
           std::bind_front(&KMIncidentDocument::DetachDocuments, &document), "Deta&ch", "&Launch..."})
{
}

KMIncidentHistoryView::KMIncidentHistoryView(KMDocument& document)
    : KMIncidentView(document, RecordBit::Row | Part::History),
      m_list(ui::Make<KSIncidentHistoryNodeList>("history"))
{
    m_list->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_list->SetDeleteAction({});
    ui::Column{m_list}.AttachTo(this);
}

void KMIncidentHistoryView::Show(KSIncident& incident, KSUpdate code)
{
    // Storing the incident may have added a row, which only the data source has so far.
    const KSRef<KSIncident> alive(&incident);
    if ((code == KSUpdate::Inserted || code == KSUpdate::Modified) && App().Session().IsLoggedOn())
        App().FetchParts(incident, Part::History);
    if (alive)
        m_list->ShowRecords(incident.GetHistoryRecords());
}
