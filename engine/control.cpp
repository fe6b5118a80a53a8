// The exports that steer the engine itself.
#include "engine/kordata.h"

#include "engine/engine.h"
#include "engine/texts.h"

int KELogon(KSLogonInfo* info)
{
    return info ? Engine().Logon(*info) : KEResult::NullArgument;
}

int KELogoff()
{
    return Engine().Logoff();
}

int KECurrentUser(KSUser** user)
{
    if (!user)
        return KEResult::NullArgument;
    *user = &Engine().CurrentUser();
    return KEResult::Ok;
}

int KELock()
{
    if (const int refused = Engine().RefuseInsideAWait())
        return refused;
    return Engine().Lock();
}

int KEUnLock()
{
    if (const int refused = Engine().RefuseInsideAWait())
        return refused;
    const bool outermost = Engine().LockDepth() == 1;
    Engine().Unlock(false);
    return outermost;
}

int KEBeginTransaction()
{
    if (const int refused = Engine().RefuseInsideAWait())
        return refused;
    // The database hears of it with the first write, so that a caller who only reads holds nobody up.
    Engine().Lock();
    return KEResult::Ok;
}

int KEEndTransaction(int rollback)
{
    if (const int refused = Engine().RefuseInsideAWait())
        return refused;
    return Engine().Unlock(rollback != 0);
}

int KEPing()
{
    core::ShowMessage({.caption = KEText::Caption,
                       .text = KEText::Ping,
                       .ownerWindow = Engine().errors.ownerWindow,
                       .severity = core::Severity::Error});
    return KEResult::NotLoggedOn;
}

int KESetAutoNotify(int on)
{
    // The operation that waits writes its trigger after the wait, as it began.
    if (const int refused = Engine().RefuseInsideAWait())
        return refused;
    Engine().autoNotify = on != 0;
    return KEResult::Ok;
}

KEMessageHandler KESetMessageHandler(KEMessageHandler handler)
{
    return Engine().errors.handler = handler;
}

KEProgressHandler KESetProgressHandler(KEProgressHandler handler)
{
    return Engine().progressHandler = handler;
}

KEWaitHandler KESetWaitHandler(KEWaitHandler handler)
{
    return Engine().waitHandler = handler;
}

int KECancel()
{
    return Engine().Cancel();
}

int KDBMessageCallback(void*, long, int, int, const char*, const char*, const char*)
{
    return KEResult::Ok;
}

int KDBErrorCallback(void*, int, int, int, const char*, const char*)
{
    return KEResult::Ok;
}

const char* KEFilterSQL(const char* sql)
{
    thread_local std::optional<std::string> filtered;
    if (!sql)
        return nullptr;
    filtered = Engine().Filter(sql);
    return filtered ? filtered->c_str() : nullptr;
}
