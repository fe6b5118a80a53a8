// otherwriter SOURCE USER PASSWORD INCIDENT SUBJECT: a colleague who saves an incident from another process.
#include "engine/kordata.h"
#include "records/incident.h"
#include "records/logoninfo.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 6)
        return EXIT_FAILURE;
    KSLogonBlock logon(argv[1], argv[2], argv[3]);
    KSIncident incident;
    incident.IncidentID = std::atoi(argv[4]);
    if (KELogon(&logon) || KEFetchIncident(&incident, nullptr, nullptr, KEFlag::Row | KEFlag::Refresh))
        return EXIT_FAILURE;
    incident.Subject = argv[5];
    return KEModifyIncident(&incident, nullptr, KEFlag::Row) ? EXIT_FAILURE : EXIT_SUCCESS;
}
