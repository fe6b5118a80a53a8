#include "desktop/client/contact/contactdocument.h"

#include "desktop/client/contact/contactviews.h"
#include "desktop/client/contact/contactwindow.h"
#include "desktop/client/contact/texts.h"
#include "desktop/client/forms/textpage.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/operations/placement.h"
#include "desktop/framework/texts.h"
#include "platform/ui/documentmanager.h"
#include "records/contact.h"
#include "records/incident.h"

KMContactDocument::KMContactDocument() : KMDocument(KSEntity::Contact)
{
    AddPage(Cmd::ContactCommunicationPage, KEFlag::Row, [this] { return new KMContactCommView(*this); });
    AddPage(Cmd::ContactAddressPage, KEFlag::Row, [this] { return new KMContactAddressView(*this); });
    AddPage(Cmd::ContactDescriptionPage, KEFlag::Row, [this] {
        return new KMTextPage(*this, &KSContact::Description, ContactTexts::Description,
                              KMTextPage::Kind::NoteOnOpening);
    });
    AddPage(Cmd::ContactIncidentsPage, KEContactSet::Incidents,
            [this] { return new KMContactIncidentsView(*this); });

    HandleOnPage(Cmd::AttachIncidents, Cmd::ContactIncidentsPage, [this] { AttachIncidents(); });
}

ui::DocumentTemplate KMContactDocument::MakeTemplate()
{
    return {
        .typeId = KSDocumentType(KSEntity::Contact),
        .name = ContactTexts::Contact,
        .pluralName = Texts::Contacts,
        .extension = ".krc",
        .icon = Icons::Contact,
        .createDocument = [] { return std::make_unique<KMContactDocument>(); },
        .createWindow =
            [](ui::Document& document) {
                return new KMContactFormWindow(static_cast<KMContactDocument&>(document));
            },
    };
}

KSContact& KMContactDocument::Contact() const
{
    return static_cast<KSContact&>(*GetRecord());
}

QString KMContactDocument::MakeTitle(const KSRecord&) const
{
    return TitleOf(ContactTexts::WindowTitle, Contact().FullName());
}

void KMContactDocument::AttachIncidents()
{
    KSIncidentList picks;
    if (!FetchSet(KSContact::Part::Incidents) ||
        !PickToAttach(KSEntity::Incident, Texts::Incidents, Contact().GetIncidents(), picks) ||
        !FetchSet(picks, KSIncident::Part::Contacts))
        return;
    Contact().ClearState(RecordBit::Untouched);
    for (KSIncident& incident : picks) {
        Contact().AddIncident(incident);
        KSMarkChanged(incident, KSIncident::Part::Contacts);
    }
    AnnounceSets(KSContact::Part::Incidents, picks, KSIncident::Part::Contacts);
}

void KMContactDocument::DetachIncidents(const KSRecordList& incidents)
{
    if (!FetchSet(incidents, KSIncident::Part::Contacts))
        return;
    for (KSRecord& incident : incidents) {
        Contact().RemoveIncident(static_cast<KSIncident&>(incident));
        KSMarkChanged(incident, KSIncident::Part::Contacts);
    }
    AnnounceSets(KSContact::Part::Incidents, incidents, KSIncident::Part::Contacts);
}
