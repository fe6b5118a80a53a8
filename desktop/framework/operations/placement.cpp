#include "desktop/framework/operations/placement.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/hints/updatehint.h"
#include "records/account.h"
#include "records/incident.h"
#include "records/project.h"

namespace {

void Announce(KSRecord* record, KSRecordBits parts)
{
    if (record)
        App().Broadcast({*record, KSUpdate::Inserted, parts});
}

} // namespace

void KSMarkChanged(KSRecord& record, KSRecordBits parts)
{
    record.ClearState(RecordBit::Untouched);
    record.SetState(parts);
}

void KSPlaceIncident(KSIncident& incident, KSProject& project, std::string versionName)
{
    const KSRef<KSProject> former = incident.GetProject();
    const KSVersionList& versions = project.GetVersions();
    KSVersion* version = versionName.empty() ? nullptr : versions.FindByName(versionName);
    if (!version && !versions.IsEmpty())
        version = versions.GetAt(versions.GetCount() - 1);
    incident.ClearVersion();
    incident.SetProject(project);
    if (version)
        incident.SetVersion(*version);

    KSMarkChanged(incident, RecordBit::Row);
    Announce(former, KSProject::Part::Incidents);
    Announce(&incident, RecordBit::Row);
    Announce(&project, KSProject::Part::Incidents);
}

bool KSPlaceProject(KSProject& project, KSAccount* account)
{
    if (!App().FetchParts(project, KSProject::Part::Account))
        return false;
    const KSRef<KSAccount> former = project.GetAccount();
    if (account)
        project.SetAccount(*account);
    else
        project.ClearAccount();

    KSMarkChanged(project, KSProject::Part::Account);
    Announce(&project, KSProject::Part::Account);
    Announce(account, KSAccount::Part::Projects);
    if (former != account)
        Announce(former, KSAccount::Part::Projects);
    return true;
}
