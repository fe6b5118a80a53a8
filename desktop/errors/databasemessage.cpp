#include "desktop/errors/databasemessage.h"

#include "desktop/errors/errordisplay.h"
#include "engine/kordata.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

/// The class of a warning; the engine's own ones are notes, which it tells only.
constexpr std::string_view WarningClass = "01";

/// The classes of a connection that cannot be made, an authorization that the server refused, and a data
/// source that the driver manager cannot use.
constexpr std::string_view ConnectionClasses[] = {"08", "28", "IM"};

thread_local KSDBMessage lastMessage;
thread_local std::vector<KSDBMessage> notes;
thread_local std::optional<KSDBMessage> connectionFailure;

} // namespace

void InstallDatabaseMessageHandler()
{
    KESetMessageHandler(DatabaseMessageCallback);
}

void RemoveDatabaseMessageHandler()
{
    KESetMessageHandler(nullptr);
}

int DatabaseMessageCallback(KEErrorInfo* error)
{
    if (error->SqlState.starts_with(WarningClass) && error->IsEnginesOwn()) {
        notes.push_back(*error);
        return KSResult::DatabaseError;
    }
    lastMessage = *error;
    if (std::ranges::any_of(ConnectionClasses,
                            [&](std::string_view c) { return error->SqlState.starts_with(c); }))
        connectionFailure = *error;
    return KSResult::DatabaseError;
}

const KSDBMessage& LastDatabaseMessage()
{
    return lastMessage;
}

std::vector<KSDBMessage> TakeDatabaseNotes()
{
    return std::exchange(notes, {});
}

std::optional<KSDBMessage> TakeConnectionFailure()
{
    return std::exchange(connectionFailure, std::nullopt);
}
