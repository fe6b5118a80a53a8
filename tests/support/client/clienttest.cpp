#include "tests/support/client/clienttest.h"

ClientTest::ClientTest(DatabaseKind kind) : ProgramTest(kind)
{
    ExpectLogon();
    Start(std::make_unique<KMApp>());
}

void ClientTest::Restart(const std::string& user, KSCommandLine commandLine)
{
    Exit();
    ExpectLogon(user);
    Start(std::make_unique<KMApp>(std::move(commandLine)));
}
