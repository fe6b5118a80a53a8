// One party of the notification service, as a process: alertpeer server|client DATASOURCE USER PASSWORD
//
// The server works until no trigger is left; the client waits to be called back, then prints and deletes
// what it was sent. Both load both libraries, and end without stopping them or logging off.
#include "engine/kordata.h"
#include "notify/server/koralertsrv.h"
#include "platform/core/sharedlibrary.h"
#include "records/logoninfo.h"
#include "records/notifytrigger.h"
#include "tests/support/eventually.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

template <class... Arguments>
int Call(const core::SharedLibrary& library, const char* name, Arguments... arguments)
{
    int (*function)(Arguments...) = nullptr;
    if (!library.Bind(function, name))
        std::abort();
    return function(arguments...);
}

bool Serve(const core::SharedLibrary& server)
{
    const KNServerOptions options{.Interval = 1};
    Call(server, "KNSetOptions", &options);
    Call(server, "KNStartServer");
    const bool drained = Eventually([] {
        KSNotifyList triggers;
        return KEFetchNotificationTriggers(&triggers, nullptr, nullptr, KEFlag::Row) == KEResult::Ok &&
               triggers.IsEmpty();
    });
    return drained && !(Call(server, "KNGetState") & KNServerState::Error);
}

bool Listen(const core::SharedLibrary& client)
{
    static std::atomic<bool> calledBack = false;
    Call(client, "KNSetOptions", 0);
    Call(client, "KNSetInterval", 1);
    Call(
        client, "KNSetMessageHandler", +[]() -> int { return calledBack = true; });
    if (!Eventually([] { return calledBack.load(); }))
        return false;

    KSNotifyList notifications;
    Call(client, "KNGetNotifications", &notifications);
    for (KSNotifyTrigger& notification : notifications) {
        std::printf("%s:%s\n", notification.SourceID.c_str(), notification.Description.c_str());
        if (Call(client, "KNDeleteNotify", &notification) != KEResult::Ok)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
        return EXIT_FAILURE;
    const core::SharedLibrary server("libkoralertsrv.so");
    const core::SharedLibrary client("libkoralertcl.so");

    KSLogonBlock logon(argv[2], argv[3], argv[4], LogonFlag::KeepSession | LogonFlag::Quiet);
    if (KELogon(&logon) != KEResult::Ok)
        return EXIT_FAILURE;
    const bool done = std::string_view(argv[1]) == "server" ? Serve(server) : Listen(client);
    return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
