// attacher DATASOURCE USER PASSWORD STORE FILE: inserts an incident with FILE attached, kept in STORE.
#include "engine/kordata.h"
#include "records/logoninfo.h"
#include "records/records.h"
#include "services/attachments/korfiles.h"

int main(int argc, char** argv)
{
    if (argc != 6)
        return 1;
    KSLogonBlock logon(argv[1], argv[2], argv[3]);
    KSIncident incident;
    incident.Subject = "Attached";
    incident.GetDocuments().AddNew().Name = argv[5];
    return KELogon(&logon) != 0 || KDSetServer(argv[4]) != 0 ||
           KEInsertIncident(&incident, KEFlag::Row | KEIncidentSet::Documents) != 0;
}
