// KMIncidentDocument's attaching and detaching.
#include "desktop/client/incident/incidentdocument.h"

#include "desktop/client/incident/attachmentsdialog.h"
#include "desktop/framework/texts.h"
#include "records/contact.h"
#include "records/incident.h"

using Part = KSIncident::Part;

void KMIncidentDocument::AttachContacts()
{
    KSContactList picks;
    if (!FetchSet(Part::Contacts) ||
        !PickToAttach(KSEntity::Contact, Texts::Contacts, GetIncident()->GetContacts(), picks))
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

const KMDocument::Relations KMIncidentDocument::RelatedIncidents{
    .part = Part::RelatedIncidents,
    .of = [](KSRecord& record) -> const KSRecordList& {
        return static_cast<KSIncident&>(record).GetRelatedIncidents();
    },
    .add =
        [](KSRecord& record, KSRecord& other, const std::string& relationship) {
            static_cast<KSIncident&>(record).AddRelatedIncident(static_cast<KSIncident&>(other),
                                                                relationship);
        },
    .remove =
        [](KSRecord& record, KSRecord& other) {
            static_cast<KSIncident&>(record).RemoveRelatedIncident(static_cast<KSIncident&>(other));
        },
};

void KMIncidentDocument::AttachIncidents()
{
    AttachRelated(Texts::Incidents, RelatedIncidents);
}

void KMIncidentDocument::DetachIncidents(const KSRecordList& incidents)
{
    DetachRelated(incidents, RelatedIncidents);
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
