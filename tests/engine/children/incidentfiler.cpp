// incidentfiler DATASOURCE USER PASSWORD COUNT: files COUNT incidents, one every 10 ms, in a session that it
// keeps. It writes the id of each that it was told is saved, and stops at the first that is not.
#include "engine/kordata.h"
#include "records/logoninfo.h"
#include "records/records.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 5)
        return 1;
    KSLogonBlock logon(argv[1], argv[2], argv[3], LogonFlag::KeepSession);
    if (KELogon(&logon) != 0)
        return 1;
    for (int count = std::stoi(argv[4]); count > 0; --count) {
        KSIncident incident;
        incident.Subject = "Filed";
        if (KEInsertIncident(&incident, KEFlag::Row) != 0)
            return 2;
        std::printf("%d\n", static_cast<int>(incident.IncidentID));
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}
