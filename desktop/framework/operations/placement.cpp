#include "desktop/framework/operations/placement.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/operations/description.h"
#include "engine/kordata.h"
#include "records/account.h"
#include "records/incident.h"
#include "records/project.h"
#include "records/util/paths.h"

#include <algorithm>

namespace {

void ReturnToProject(KSIncident& incident)
{
    KSIncident stored;
    stored.IncidentID = incident.IncidentID;
    if (!incident.IsStored() || !KSReadRow(stored))
        return;
    incident.ProjectName = stored.ProjectName;
    incident.VersionName = stored.VersionName;
    incident.LinkProject(App().Cache().Projects);
    KSAnnounce(incident, RecordBit::Row);
    if (KSProject* project = incident.GetProject())
        KSAnnounce(*project, KSProject::Part::Incidents);
}

void ReturnToParent(KSProject& project)
{
    if (!project.IsStored())
        return;
    project.UnlinkParent();
    project.SetParentPath(project.SavedPath.substr(0, project.SavedPath.rfind(PathSeparator)));
    KSDescribe(KSEntity::Project).linkOthers();
    KSAnnounce(project, RecordBit::Row);
}

void ReturnToAccount(KSProject& project)
{
    KSProject stored;
    stored.SetPath(project.SavedPath);
    if (!project.IsStored() || !KSReadRow(stored))
        return;
    project.AccountCode = stored.AccountCode;
    project.LinkAccount(App().Cache().Accounts);
    project.ClearState(KSProject::Part::Account);
    KSAnnounce(project, KSProject::Part::Account);
    if (KSAccount* account = project.GetAccount())
        KSAnnounce(*account, KSAccount::Part::Projects);
}

} // namespace

bool KSReadRow(KSRecord& row)
{
    return App().Session().IsLoggedOn() &&
           KSDescribe(KSEntityOf(row)).fetch(row, KEFlag::Row | KEFlag::Refresh) == KEResult::Ok;
}

void KSMarkChanged(KSRecord& record, KSRecordBits parts)
{
    record.ClearState(RecordBit::Untouched);
    record.SetState(parts);
}

void KSAnnounce(KSRecord& record, KSRecordBits parts)
{
    App().Broadcast({record, KSUpdate::Inserted, parts});
}

void KSMarkAndAnnounce(KSRecord& record, KSRecordBits parts)
{
    KSMarkChanged(record, parts);
    KSAnnounce(record, parts);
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
    if (former)
        KSAnnounce(*former, KSProject::Part::Incidents);
    KSAnnounce(incident, RecordBit::Row);
    KSAnnounce(project, KSProject::Part::Incidents);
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

    KSMarkAndAnnounce(project, KSProject::Part::Account);
    if (account)
        KSAnnounce(*account, KSAccount::Part::Projects);
    if (former && former != account)
        KSAnnounce(*former, KSAccount::Part::Projects);
    return true;
}

void KSReturnPlaced(KSRecord& container)
{
    if (container.IsStored() || !App().Session().IsLoggedOn())
        return;
    const KSBatch batch;
    if (const auto* project = dynamic_cast<KSProject*>(&container)) {
        std::ranges::for_each(project->GetIncidents(), ReturnToProject);
        std::ranges::for_each(project->GetChildren(), ReturnToParent);
    } else if (const auto* account = dynamic_cast<KSAccount*>(&container)) {
        std::ranges::for_each(account->GetProjects(), ReturnToAccount);
    }
}
