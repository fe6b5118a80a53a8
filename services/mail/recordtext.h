// Records as labelled plain text, for mail bodies and check-in comments. Lines end with a line feed.
#pragma once

#include <iosfwd>
#include <string_view>

class KSAccount;
class KSContact;
class KSGroup;
class KSIncident;
class KSProject;
class KSUser;

std::ostream& KSWriteTextHeading(std::ostream& out, std::string_view title);
std::ostream& KSWriteTextBanner(std::ostream& out);

/// The first heading and line of the incident's text.
std::ostream& KSWriteIncidentSummary(std::ostream& out, const KSIncident& incident);

std::ostream& KSWriteIncidentText(std::ostream& out, const KSIncident& incident);
std::ostream& KSWriteAccountText(std::ostream& out, const KSAccount& account);
std::ostream& KSWriteContactText(std::ostream& out, const KSContact& contact);
std::ostream& KSWriteProjectText(std::ostream& out, const KSProject& project);
std::ostream& KSWriteGroupText(std::ostream& out, const KSGroup& group);
std::ostream& KSWriteUserText(std::ostream& out, const KSUser& user);
