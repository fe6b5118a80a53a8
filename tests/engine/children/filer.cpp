// filer DATASOURCE USER PASSWORD COUNT: logs on, keeping its session, and files COUNT accounts. It prints
// what the engine tells it, and "saved N" at the end.
#include "engine/kordata.h"
#include "records/logoninfo.h"
#include "records/records.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 5)
        return 1;
    KESetMessageHandler([](KEErrorInfo* error) {
        std::printf("%s %s\n", error->SqlState.c_str(), error->Message.c_str());
        return -1;
    });
    KSLogonBlock logon(argv[1], argv[2], argv[3], LogonFlag::KeepSession);
    int saved = 0;
    if (KELogon(&logon) == KEResult::Ok)
        for (const int count = std::stoi(argv[4]); saved < count; ++saved) {
            KSAccount account;
            account.Code = "Filed" + std::to_string(saved);
            if (KEInsertAccount(&account, KEFlag::Row) != KEResult::Ok)
                break;
        }
    std::printf("saved %d\n", saved);
    return 0;
}
