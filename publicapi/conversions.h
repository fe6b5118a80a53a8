// Between the public structures and records, by the rules that korlink.h gives for texts and buffers.
#pragma once

#include "publicapi/korlink.h"

class KSAccount;
class KSContact;
class KSGroup;
class KSIncident;
class KSParameter;
class KSProject;
class KSUser;
class KSVersion;

void ToRecord(const KIAccountInfo& info, KSAccount& account);
void ToRecord(const KIContactInfo& info, KSContact& contact);
void ToRecord(const KIGroupInfo& info, KSGroup& group);
void ToRecord(const KIIncidentInfo& info, KSIncident& incident);
void ToRecord(const KIParameterInfo& info, KSParameter& parameter);
void ToRecord(const KIProjectInfo& info, KSProject& project);
void ToRecord(const KIUserInfo& info, KSUser& user);

void ToStructure(const KSAccount& account, KIAccountInfo& info);
void ToStructure(const KSContact& contact, KIContactInfo& info);
void ToStructure(const KSGroup& group, KIGroupInfo& info);
void ToStructure(const KSIncident& incident, KIIncidentInfo& info);
void ToStructure(const KSParameter& parameter, KIParameterInfo& info);
void ToStructure(const KSProject& project, KIProjectInfo& info);
void ToStructure(const KSUser& user, KIUserInfo& info);
void ToStructure(const KSVersion& version, KIVersionInfo& info);
