// The records that come with every generated hierarchy, to show a newcomer around.
#pragma once

#include "records/lists.h"

#include <string_view>

void AddSampleContact(KSContactList& contacts);

/// Six incidents that say what is left to set up; each has only its subject and description.
void AddStarterIncidents(KSIncidentList& incidents, std::string_view projectName, std::string_view modelName);
