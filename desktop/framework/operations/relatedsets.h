// Reading the sets whose records belong to the cache. Each returns the engine's result, and leaves the set as
// it was when that is a failure.
#pragma once

class KSAccount;
class KSContact;
class KSIncident;
class KSProject;
class KSUser;

int KSReadAccountContacts(KSAccount& account);
int KSReadAccountProjects(KSAccount& account);
int KSReadContactAccounts(KSContact& contact);
int KSReadContactIncidents(KSContact& contact);
int KSReadIncidentContacts(KSIncident& incident);
int KSReadRelatedIncidents(KSIncident& incident);
int KSReadProjectAccount(KSProject& project);
int KSReadProjectIncidents(KSProject& project);
int KSReadRelatedProjects(KSProject& project);

/// The entries are the user's own; they refer to the cached groups and projects.
int KSReadUserSecurity(KSUser& user);
