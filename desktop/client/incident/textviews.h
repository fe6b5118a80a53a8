// The pages that each hold one of an incident's running texts.
#pragma once

#include "desktop/client/forms/textpage.h"
#include "desktop/client/incident/texts.h"
#include "records/incident.h"

template <std::string KSIncident::*Field, const ui::Text& Name>
struct KMIncidentTextView : KMTextPage {
    explicit KMIncidentTextView(KMDocument& document) : KMTextPage(document, Field, Name, Kind::Notes) {}
};

using KMIncidentDescriptionView = KMIncidentTextView<&KSIncident::Description, IncidentTexts::Description>;
using KMIncidentResolutionView = KMIncidentTextView<&KSIncident::Resolution, IncidentTexts::Resolution>;
using KMIncidentWorkaroundView = KMIncidentTextView<&KSIncident::WorkAround, IncidentTexts::WorkAround>;
