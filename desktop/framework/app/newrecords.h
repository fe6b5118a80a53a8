// New records with the defaults of the settings. Each is in the cache at once, which owns it; it is marked
// as not stored, and as having nothing entered yet.
#pragma once

#include "desktop/framework/app/entity.h"

#include <string_view>

class KSAccount;
class KSContact;
class KSGroup;
class KSIncident;
class KSProject;
class KSReport;
class KSUser;

KSAccount& NewAccount();
KSContact& NewContact();
KSIncident& NewIncident();
KSProject& NewProject();

/// False, after a message, where the path of the project that new projects go below leaves no room for a
/// name.
bool HasRoomForNewProject();
KSGroup& NewGroup();
KSUser& NewUser();
KSReport& NewReport();

/// The one of these that makes the entity.
KSRecord& NewRecord(KSEntity entity);

/// Gives a new project the version without which it cannot be stored; without a name, the settings' one.
void AddFirstVersion(KSProject& project, std::string_view name = {});
