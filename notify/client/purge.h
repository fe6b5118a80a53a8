// Drops the notifications that a user does not want to see, from a list and from the database.
#pragma once

class KSNotifyList;
class KSNotifyTrigger;

/// `options` are KNClientOption bits. Leaves the list sorted, the oldest first. Stops at the first failure
/// and returns its KEResult; when the current user cannot be read, before it deletes anything.
int Purge(KSNotifyList& notifications, int options);

/// A row that another window of the same user has deleted already counts as deleted.
int DeleteStored(const KSNotifyTrigger& notification);
