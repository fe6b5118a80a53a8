#include "desktop/client/contact/contactviews.h"

#include "desktop/client/contact/contactdocument.h"
#include "desktop/client/contact/texts.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/dialogs/parametercombobox.h"
#include "desktop/framework/lists/entitylists.h"
#include "platform/ui/controls.h"
#include "records/configuration.h"
#include "records/contact.h"

#include <QLineEdit>

KMContactHeader::KMContactHeader(KMDocument& document)
    : KMContactView(document), m_type(ui::Make<KSParameterComboBox>("type"))
{
    QLineEdit* last = BoundEdit("last", &KSContact::LastName, ContactTexts::LastName);
    QLineEdit* first = BoundEdit("first", &KSContact::FirstName, ContactTexts::FirstName);
    BindChoice(m_type, &KSContact::ContactType);
    QLineEdit* serial = ui::LineEdit("serial");
    serial->setEnabled(false); // The data source has no place for it.

    ui::Form{
        {"&Last:", last, "Fi&rst:", first},
        {"T&ype:", m_type, "Serial:", serial},
    }
        .AttachTo(this);
    setFocusProxy(last);
}

void KMContactHeader::Show(KSContact&, KSUpdate code)
{
    if (code == KSUpdate::General || code == KSUpdate::Refresh)
        m_type->Fill(ParameterKind::ContactType);
}

KMContactCommView::KMContactCommView(KMDocument& document) : KMContactView(document)
{
    QLineEdit* primary = BoundEdit("primary", &KSContact::PrimaryPhone, ContactTexts::PrimaryPhone);
    QLineEdit* secondary = BoundEdit("secondary", &KSContact::SecondaryPhone, ContactTexts::SecondaryPhone);
    QLineEdit* pager = BoundEdit("pager", &KSContact::Pager, ContactTexts::Pager);
    QLineEdit* fax = BoundEdit("fax", &KSContact::FaxNumber, ContactTexts::Fax);
    QLineEdit* email = BoundEdit("email", &KSContact::Email, ContactTexts::Email);

    const ui::Form form{
        {"&Primary:", primary, "Se&condary:", secondary},
        {"Pa&ger:", pager, "FA&X:", fax},
        {"E&Mail:", email},
    };
    ui::Column{form, ui::Stretch}.AttachTo(this);
    setFocusProxy(primary);
}

KMContactAddressView::KMContactAddressView(KMDocument& document) : KMContactView(document)
{
    QLineEdit* title = BoundEdit("title", &KSContact::Title, ContactTexts::Title);
    QLineEdit* department = BoundEdit("department", &KSContact::Department, ContactTexts::Department);
    QLineEdit* company = BoundEdit("company", &KSContact::Company, ContactTexts::Company);
    QLineEdit* address = BoundEdit("address", &KSContact::Address, ContactTexts::Address);
    QLineEdit* city = BoundEdit("city", &KSContact::City, ContactTexts::City);
    QLineEdit* state = BoundEdit("state", &KSContact::State, ContactTexts::State);
    QLineEdit* zip = BoundEdit("zip", &KSContact::Zip, ContactTexts::Zip);
    QLineEdit* country = BoundEdit("country", &KSContact::Country, ContactTexts::Country);

    const ui::Form form{
        {"Tit&le:", title, "De&partment:", department},
        {"Co&mpany:", company},
        {"Address:", address},
        {"&City:", city, "S&tate:", state},
        {"&ZIP:", zip, "Co&untry:", country},
    };
    ui::Column{form, ui::Stretch}.AttachTo(this);
    setFocusProxy(title);
}

KMContactIncidentsView::KMContactIncidentsView(KMContactDocument& document)
    : KMRelatedPage(document, new KSIncidentNodeList,
                    {KSContact::Part::Incidents, Cmd::AttachIncidents, Cmd::DetachIncidents,
                     Cmd::LaunchIncidents,
                     [this, &document](KSRecord&) { List().ShowRecords(document.Contact().GetIncidents()); },
                     [&document](const KSRecordList& incidents) { document.DetachIncidents(incidents); },
                     "Deta&ch", "&Launch..."})
{
}
