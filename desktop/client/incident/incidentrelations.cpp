// KMIncidentDocument's attaching and detaching.
#include "desktop/client/incident/incidentdocument.h"

#include "desktop/client/app/fetchall.h"
#include "desktop/client/forms/relatedialog.h"
#include "desktop/client/incident/attachmentsdialog.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/lists/entitylists.h"
#include "desktop/framework/operations/placement.h"
#include "desktop/framework/texts.h"
#include "records/contact.h"
#include "records/incident.h"

using Part = KSIncident::Part;

void KMIncidentDocument::AttachContacts()
{
    KSContactList picks;
    if (!KMAskFetchAll(KSEntity::Contact, true) || !FetchSet(Part::Contacts) ||
        !Pick(Texts::Contacts, new KSContactNodeList, App().Cache().Contacts, GetIncident()->GetContacts(),
              picks))
        return;
    GetIncident()->AddContacts(picks);
    SetRecordModified(Part::Contacts);
    AnnounceSets(Part::Contacts, picks, KSContact::Part::Incidents);
}

void KMIncidentDocument::DetachContacts(const KSRecordList& contacts)
{
    if (!FetchSet(Part::Contacts))
        return;
    for (KSRecord& contact : contacts)
        GetIncident()->RemoveContact(static_cast<KSContact&>(contact));
    SetRecordModified(Part::Contacts);
    AnnounceSets(Part::Contacts, contacts, KSContact::Part::Incidents);
}

void KMIncidentDocument::AttachIncidents()
{
    if (!KMAskFetchAll(KSEntity::Incident, true) || !FetchSet(Part::RelatedIncidents))
        return;
    KSIncidentList candidates;
    KSSubtractRecordLists(candidates, App().Cache().Incidents, GetIncident()->GetRelatedIncidents());
    candidates.Remove(*GetIncident());
    KSIncidentList picks;
    KMRelateDocumentsDialog dialog(Texts::Incidents, new KSIncidentNodeList, candidates, picks);
    if (!dialog.Run() || !GetRecord())
        return;

    const std::string cross = dialog.CrossRelationship();
    KSIncidentList referringBack;
    if (!cross.empty())
        referringBack.Append(picks);
    if (!FetchSet(referringBack, Part::RelatedIncidents))
        return;

    KSIncident& incident = *GetIncident();
    for (KSIncident& other : picks)
        incident.AddRelatedIncident(other, dialog.MainRelationship());
    KSIncidentList unchangedBefore;
    for (KSIncident& other : referringBack) {
        if (!other.RelationTo(incident))
            m_crossRelated.Add(other);
        if (!(other.GetState() & Part::RelatedIncidents))
            unchangedBefore.Add(other);
        other.AddRelatedIncident(incident, cross);
        KSMarkChanged(other, Part::RelatedIncidents);
    }
    SetRecordModified(Part::RelatedIncidents);
    AnnounceSets(Part::RelatedIncidents, referringBack, Part::RelatedIncidents);
    m_changedOnlyByThat.Append(unchangedBefore);
}

void KMIncidentDocument::DetachIncidents(const KSRecordList& incidents)
{
    if (!FetchSet(Part::RelatedIncidents))
        return;
    for (KSRecord& other : incidents)
        GetIncident()->RemoveRelatedIncident(static_cast<KSIncident&>(other));
    SetRecordModified(Part::RelatedIncidents);
    AnnounceSet(Part::RelatedIncidents);
}

void KMIncidentDocument::AttachDocuments()
{
    if (!FetchSet(Part::Documents))
        return;
    KMDocumentAttachmentsDialog dialog(GetIncident()->GetDocuments());
    if (!dialog.Run() || !GetRecord() || !dialog.ApplyTo(GetIncident()->GetDocuments()))
        return;
    SetRecordModified(Part::Documents);
    AnnounceSet(Part::Documents);
}

void KMIncidentDocument::DetachDocuments(const KSRecordList& documents)
{
    if (!FetchSet(Part::Documents))
        return;
    for (KSRecord& document : documents)
        GetIncident()->RemoveDocument(static_cast<KSAttachedDocument&>(document));
    SetRecordModified(Part::Documents);
    AnnounceSet(Part::Documents);
}

void KMIncidentDocument::DiscardChanges()
{
    KSIncidentList others;
    for (KSIncident& other : m_crossRelated) {
        // One that has been stored meanwhile keeps its reference.
        if (other.GetState() & Part::RelatedIncidents) {
            other.RemoveRelatedIncident(*GetIncident());
            others.Add(other);
        }
        if (m_changedOnlyByThat.Contains(other))
            other.ClearState(Part::RelatedIncidents);
    }
    KMDocument::DiscardChanges();
    AnnounceSets(Part::RelatedIncidents, others, Part::RelatedIncidents);
}
