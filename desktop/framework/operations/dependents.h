// What has to happen to other records before one is stored or deleted.
#pragma once

#include "desktop/framework/operations/description.h"

class KSContact;
class KSContactList;
class KSIncident;
class KSProject;
class KSUser;

/// Offers to store the project of an incident, or the parent of a project, when that is new or changed. When
/// the user declines a project that is new or renamed, the dependent is not stored either.
KSVerdict KSStoreProjectFirst(KSProject* project, const KSRecord& dependent);

/// Before a project's rename is stored, stores the cached incidents whose rows lie in its tree though their
/// unsaved changes have taken them out of it. When the user keeps one back, the rename is not stored either.
KSVerdict KSStoreMovedOutFirst(KSProject& project);

/// Stores the value of that name if an import has added it to the cached lookup list of a ParameterKind.
/// Only the administrator may extend the lists; for others the value stays a text in their records.
bool KSStoreImportedValue(int kind, const std::string& name);

/// Offers to insert the new contacts of an account or an incident, whose links are stored by number. One that
/// the user does not want inserted is handed to `detach`.
KSVerdict KSStoreContactsFirst(const KSContactList& contacts, const std::function<void(KSContact&)>& detach);

/// The same for the related incidents that have no number yet.
KSVerdict KSStoreRelatedFirst(KSIncident& incident);

/// Deletes the projects and the cached incidents below the project. If the user spares one, the project
/// stays.
KSVerdict KSDeleteProjectContents(KSProject& project);

/// Asks who takes the user's place, and hands the user's records over.
KSVerdict KSReplaceUser(KSUser& user);

/// Refuses to store the administrator as locked, which a user read from a file could bring about.
KSVerdict KSKeepAdministratorUnlocked(KSUser& user);
