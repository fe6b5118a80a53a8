// The incidents, their history, and what is attached to them.
#pragma once

#include "engine/rows/settable.h"

extern const KETable& KEIncident;
extern const KETable& KEIncidentHistory;

/// For reading: a history row, filled up from its incident. Selections join Incident.
extern const KETable& KEIncidentSnapshot;

/// For reading the members of the two sets below.
extern const KETable& KEDocument;
extern const KETable& KESource;

extern const KESetTable KEIncidentDocument;
extern const KESetTable KEIncidentSource;
extern const KESetTable KEIncidentIncident;
extern const KESetTable KEIncidentContact;
