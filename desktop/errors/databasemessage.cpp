#include "desktop/errors/databasemessage.h"

#include "desktop/errors/errordisplay.h"
#include "engine/kordata.h"

namespace {
thread_local KSDBMessage lastMessage;
}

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
    lastMessage = *error;
    return KSResult::DatabaseError;
}

const KSDBMessage& LastDatabaseMessage()
{
    return lastMessage;
}
