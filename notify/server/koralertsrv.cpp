#include "notify/server/koralertsrv.h"

#include "engine/results.h"
#include "notify/polling/instance.h"
#include "notify/server/notifyserver.h"
#include "platform/core/guarded.h"

namespace {

KNNotifyServer& Server()
{
    return KNInstance<KNNotifyServer>();
}

} // namespace

int KNSetOptions(const KNServerOptions* options)
{
    if (!options)
        return KEResult::NullArgument;
    Server().SetInterval(options->Interval);
    return KEResult::Ok;
}

int KNStartServer()
{
    return core::Guarded(KEResult::Failed, [] { return Server().Start(); });
}

int KNStopServer()
{
    return core::Guarded(KEResult::Failed, [] { return Server().Stop(); });
}

int KNSuspendServer()
{
    return core::Guarded(KEResult::Failed, [] { return Server().Suspend(); });
}

int KNResumeServer()
{
    return core::Guarded(KEResult::Failed, [] { return Server().Resume(); });
}

int KNGetState()
{
    return Server().State();
}

int KNGetQueue()
{
    return Server().Queued();
}

int KNGetProcessed()
{
    return Server().Processed();
}

int KNNotify(const KSNotifyTrigger* trigger)
{
    if (!trigger)
        return KEResult::NullArgument;
    return core::Guarded(KEResult::Failed, [&] { return Server().Notify(*trigger); });
}
