// The pages that list what hangs off an incident.
#pragma once

#include "desktop/client/forms/relatedpage.h"

class KMIncidentDocument;

struct KMIncidentContactsView : KMRelatedPage {
    explicit KMIncidentContactsView(KMIncidentDocument& document);
};

struct KMIncidentIncidentsView : KMRelatedPage {
    explicit KMIncidentIncidentsView(KMIncidentDocument& document);
};

struct KMIncidentDocumentView : KMRelatedPage {
    explicit KMIncidentDocumentView(KMIncidentDocument& document);
};

/// The incident's earlier states, which can only be looked at.
class KMIncidentHistoryView : public KMIncidentView {
public:
    explicit KMIncidentHistoryView(KMDocument& document);

private:
    void Show(KSIncident& incident, KSUpdate code) override;

    KSNodeList* m_list;
};
