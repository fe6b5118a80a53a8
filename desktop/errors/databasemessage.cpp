#include "desktop/errors/databasemessage.h"

#include "desktop/errors/errordisplay.h"
#include "engine/kordata.h"

#include <string_view>
#include <utility>

namespace {

/// The class of a warning; the engine's own ones are notes, which it tells only.
constexpr std::string_view WarningClass = "01";

thread_local KSDBMessage lastMessage;
thread_local std::vector<KSDBMessage> notes;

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
