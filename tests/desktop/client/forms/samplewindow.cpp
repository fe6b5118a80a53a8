#include "tests/desktop/client/forms/samplewindow.h"

#include "desktop/client/forms/formwindow.h"
#include "desktop/client/forms/relatedpage.h"
#include "desktop/client/forms/textpage.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/lists/entitylists.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"
#include "records/contact.h"
#include "records/incident.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

class Header : public KMContactView {
public:
    explicit Header(KMDocument& document) : KMContactView(document)
    {
        QLineEdit* first = ui::LineEdit("first");
        QLineEdit* last = ui::LineEdit("last");
        QComboBox* type = ui::ComboBox("type");
        type->addItems({"Customer", "Vendor"});
        Bind(first, &KSContact::FirstName, "First Name");
        Bind(last, &KSContact::LastName, "Last Name");
        BindChoice(type, &KSContact::ContactType);
        ui::Form{{"Fi&rst:", first, "La&st:", last}, {"T&ype:", type}}.AttachTo(this);
    }
};

/// Its one value is written late, and refused unless it is a number.
class ZipPage : public KMContactView {
public:
    explicit ZipPage(KMDocument& document) : KMContactView(document)
    {
        const auto read = [this](const KSRecord&) { return GetRecord()->Zip; };
        const auto write = [this](KSRecord&, const std::string& text) {
            const bool isNumber = text.find_first_not_of("0123456789") == std::string::npos;
            if (isNumber)
                GetRecord()->Zip = text;
            else
                ui::Warn("Digits only");
            return isNumber;
        };
        QLineEdit* zip = ui::LineEdit("zip");
        Bind(zip, {"Zip", 10, read, write});
        ui::Column{ui::Form{{"&Zip:", zip}}, ui::Stretch}.AttachTo(this);
    }
};

KMManageView* IncidentsPage(SampleDocument& document)
{
    auto* list = new KSIncidentNodeList;
    return new KMRelatedPage(
        document, list,
        {KSContact::Part::Incidents, Cmd::AttachIncidents, Cmd::DetachIncidents, Cmd::LaunchIncidents,
         [list, &document](KSRecord&) { list->ShowRecords(document.Contact().GetIncidents()); },
         [&document](const KSRecordList& incidents) { document.DetachIncidents(incidents); }});
}

} // namespace

SampleDocument::SampleDocument() : KMDocument(KSEntity::Contact)
{
    AddPage(Cmd::ContactAddressPage, KEFlag::Row, [this] { return new ZipPage(*this); });
    AddPage(Cmd::ContactDescriptionPage, KEFlag::Row, [this] {
        return new KMTextPage(*this, &KSContact::Description, "Description", KMTextPage::Kind::Notes);
    });
    AddPage(Cmd::ContactIncidentsPage, KEContactSet::Incidents, [this] { return IncidentsPage(*this); });
    AddPage(Cmd::ContactCommunicationPage, KEFlag::Row,
            [this] { return new KMTextPage(*this, &KSContact::Email, "Email"); });
    HandleOnPage(Cmd::AttachIncidents, Cmd::ContactIncidentsPage, [this] { AttachIncidents(); });
}

ui::DocumentTemplate SampleDocument::MakeTemplate()
{
    const auto window = [](ui::Document& any) {
        auto& document = static_cast<SampleDocument&>(any);
        return new KMFormWindow(
            document, new Header(document),
            {&Cmd::ContactAddressPage, &Cmd::ContactDescriptionPage, &Cmd::ContactIncidentsPage});
    };
    return {KSDocumentType(KSEntity::Contact),
            "Contact",
            "Contacts",
            ".krc",
            Icons::Contact,
            [] { return std::make_unique<SampleDocument>(); },
            window};
}

KSContact& SampleDocument::Contact() const
{
    return static_cast<KSContact&>(*GetRecord());
}

QString SampleDocument::MakeTitle(const KSRecord&) const
{
    return TitleOf("Contact - %1", Contact().FullName());
}

void SampleDocument::AttachIncidents()
{
    KSIncidentList picks;
    if (!FetchSet(KSContact::Part::Incidents) ||
        !Pick("Incidents", new KSIncidentNodeList, App().Cache().Incidents, Contact().GetIncidents(),
              picks) ||
        !FetchSet(picks, KSIncident::Part::Contacts))
        return;
    Contact().AddIncidents(picks);
    picks.SetStateAll(KSIncident::Part::Contacts);
    AnnounceSets(KSContact::Part::Incidents, picks, KSIncident::Part::Contacts);
}

void SampleDocument::DetachIncidents(const KSRecordList& incidents)
{
    if (!FetchSet(incidents, KSIncident::Part::Contacts))
        return;
    for (KSRecord& incident : incidents)
        Contact().RemoveIncident(static_cast<KSIncident&>(incident));
    incidents.SetStateAll(KSIncident::Part::Contacts);
    AnnounceSets(KSContact::Part::Incidents, incidents, KSIncident::Part::Contacts);
}
