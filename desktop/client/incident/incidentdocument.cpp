#include "desktop/client/incident/incidentdocument.h"

#include "desktop/client/incident/attributeviews.h"
#include "desktop/client/incident/incidentwindow.h"
#include "desktop/client/incident/listviews.h"
#include "desktop/client/incident/texts.h"
#include "desktop/client/incident/textviews.h"
#include "desktop/client/incident/timelineview.h"
#include "desktop/client/sourcecontrol/sourcespage.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/texts.h"
#include "platform/ui/documentmanager.h"
#include "records/incident.h"
#include "records/project.h"

namespace {

template <class View>
std::function<KMManageView*()> Making(KMIncidentDocument& document)
{
    return [&document] { return new View(document); };
}

/// The header offers the cached projects, and an incident cannot be stored without one.
void FetchProjectsIfNone()
{
    KSProjectList& projects = App().Cache().Projects;
    if (projects.IsEmpty() && App().Session().IsLoggedOn())
        App().FetchAll(KSEntity::Project, projects, {}, KSFetch::Rows | KEProjectSet::Versions);
}

/// The neighbour among the cached incidents, not counting the blank ones of other windows. Null when there
/// is none; the newest for an incident that is gone.
KSIncident* NeighbourOf(const KSIncident* incident, KMIncidentDocument::Direction direction)
{
    KSIncidentList& incidents = App().Cache().Incidents;
    incidents.Sort();
    const std::size_t count = incidents.GetCount();
    const bool towardsOlder = !incident || direction == KMIncidentDocument::Direction::Previous;
    std::size_t index = incident ? incidents.IndexOf(*incident).value_or(0) : count - 1;
    for (std::size_t tries = 0; tries < count; ++tries) {
        index = (index + (towardsOlder ? 1 : count - 1)) % count;
        KSIncident* candidate = incidents.GetAt(index);
        if (candidate != incident && !(candidate->GetState() & RecordBit::Untouched))
            return candidate;
    }
    return nullptr;
}

} // namespace

KMIncidentDocument::KMIncidentDocument() : KMDocument(KSEntity::Incident)
{
    AddPage(Cmd::IncidentGeneralPage, KEFlag::Row, Making<KMIncidentGeneralView>(*this));
    AddPage(Cmd::IncidentAttributesPage, KEFlag::Row, Making<KMIncidentPropertyView>(*this));
    AddPage(Cmd::IncidentContactsPage, KEIncidentSet::Contacts, Making<KMIncidentContactsView>(*this));
    AddPage(Cmd::IncidentDescriptionPage, KEFlag::Row, Making<KMIncidentDescriptionView>(*this));
    AddPage(Cmd::IncidentDocumentsPage, KEIncidentSet::Documents, Making<KMIncidentDocumentView>(*this));
    AddPage(Cmd::IncidentHistoryPage, KEIncidentSet::History, Making<KMIncidentHistoryView>(*this));
    AddPage(Cmd::IncidentIncidentsPage, KEIncidentSet::Incidents, Making<KMIncidentIncidentsView>(*this));
    AddPage(Cmd::IncidentResolutionPage, KEFlag::Row, Making<KMIncidentResolutionView>(*this));
    AddPage(Cmd::IncidentSourcesPage, KEIncidentSet::Sources, Making<KMIncidentSCCSView>(*this));
    AddPage(Cmd::IncidentWorkaroundPage, KEFlag::Row, Making<KMIncidentWorkaroundView>(*this));
    AddPage(Cmd::IncidentTimelinePage, KEFlag::Row, Making<KMIncidentTimelineView>(*this));

    HandleOnPage(Cmd::AttachContacts, Cmd::IncidentContactsPage, [this] { AttachContacts(); });
    HandleOnPage(Cmd::AttachDocuments, Cmd::IncidentDocumentsPage, [this] { AttachDocuments(); });
    HandleOnPage(Cmd::AttachIncidents, Cmd::IncidentIncidentsPage, [this] { AttachIncidents(); });
    HandleOnPage(Cmd::AttachSources, Cmd::IncidentSourcesPage, [this] { AttachSources(); });
    Handle(Cmd::EditIncident, [this] { ActivateFrame(); });
}

ui::DocumentTemplate KMIncidentDocument::MakeTemplate()
{
    return {KSDocumentType(KSEntity::Incident),
            IncidentTexts::Incident,
            Texts::Incidents,
            ".kri",
            Icons::Incident,
            [] { return std::make_unique<KMIncidentDocument>(); },
            [](ui::Document& document) {
                return new KMIncidentFormWindow(static_cast<KMIncidentDocument&>(document));
            }};
}

KSIncident* KMIncidentDocument::GetIncident() const
{
    return static_cast<KSIncident*>(GetRecord());
}

QString KMIncidentDocument::MakeTitle(const KSRecord& record) const
{
    const auto& incident = static_cast<const KSIncident&>(record);
    const bool byNumber = incident.IncidentName.empty() && incident.IncidentID != NullInt;
    return TitleOf(IncidentTexts::Title,
                   byNumber ? std::to_string(incident.IncidentID) : incident.IncidentName);
}

bool KMIncidentDocument::OnNewDocument()
{
    FetchProjectsIfNone();
    return KMDocument::OnNewDocument();
}

void KMIncidentDocument::SetRecord(KSRecord& record)
{
    const KSRef<KSRecord> alive(&record);
    if (record.IsStored())
        FetchProjectsIfNone();
    if (alive && App().Session().IsLoggedOn()) {
        if (record.GetState() == 0)
            App().Refresh(record);
        if (KSProject* project = alive ? static_cast<KSIncident&>(record).GetProject() : nullptr)
            App().FetchParts(*project, KSProject::Part::Versions);
    }
    if (alive)
        KMDocument::SetRecord(record);
}

void KMIncidentDocument::Step(Direction direction)
{
    if (!NeighbourOf(GetIncident(), direction) || !SaveModified() || IsClosed())
        return;
    // Storing a new incident has given it its place in the order, and giving it up has removed it.
    if (KSIncident* neighbour = NeighbourOf(GetIncident(), direction))
        SetRecord(*neighbour);
    else if (!GetRecord())
        Close();
}
