// The engine's message handler in a program with windows. It shows nothing: it keeps the error, and the
// failing call returns KSResult::DatabaseError for its caller to display once it has cleaned up. A note,
// which fails nothing, waits for the next display of a result.
#pragma once

#include "engine/errorinfo.h"

#include <optional>
#include <vector>

using KSDBMessage = KEErrorInfo;

void InstallDatabaseMessageHandler();
void RemoveDatabaseMessageHandler();

int DatabaseMessageCallback(KEErrorInfo* error);

/// The latest error of a call made on this thread; pollers cannot overwrite what a window is about to show.
const KSDBMessage& LastDatabaseMessage();

/// The notes that this thread's calls have told since the last time, which are then forgotten.
std::vector<KSDBMessage> TakeDatabaseNotes();

/// Why the latest connection that this thread's calls tried could not be made, as the driver or the server
/// said, if it has not been taken since; it is then forgotten.
std::optional<KSDBMessage> TakeConnectionFailure();
