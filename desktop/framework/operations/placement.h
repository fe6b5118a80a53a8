// Putting an incident into a project, and a project into an account. These change records in memory only,
// mark the one that stores the link, and tell the windows of all that are concerned.
#pragma once

#include "records/base/recordbase.h"

class KSAccount;
class KSIncident;
class KSProject;

/// The user has changed those parts. The flag word stays: a part that it calls unread would be added to when
/// stored, and not replaced.
void KSMarkChanged(KSRecord& record, KSRecordBits parts);

/// Tells the windows that the links in those parts have changed.
void KSAnnounce(KSRecord& record, KSRecordBits parts);
void KSMarkAndAnnounce(KSRecord& record, KSRecordBits parts);

/// Gives the incident the project's version of that name, or else its last one. The versions must have been
/// fetched.
void KSPlaceIncident(KSIncident& incident, KSProject& project, std::string versionName);

/// Null leaves the project without an account. False when its present account cannot be fetched.
bool KSPlaceProject(KSProject& project, KSAccount* account);

/// Reads the stored row into a record that has only its key. False when there is none, and while logged off.
bool KSReadRow(KSRecord& row);

/// For a new project or account that is about to be given up: the stored records that were put into it go
/// back to where the data source has them, and keep their other changes. Does nothing for other records.
void KSReturnPlaced(KSRecord& container);
