#include "tests/support/client/clienttest.h"

#include "desktop/client/app/standardqueries.h"

ClientTest::ClientTest(DatabaseKind kind) : ProgramTest(kind)
{
    // No query runs at start-up, so a restart leaves the cache empty.
    KMNoteFirstUse(database.Name());
    ExpectLogon();
    Start(std::make_unique<KMApp>());
}

void ClientTest::Restart(const std::string& user, KSCommandLine commandLine)
{
    Exit();
    ExpectLogon(user);
    Start(std::make_unique<KMApp>(std::move(commandLine)));
}
