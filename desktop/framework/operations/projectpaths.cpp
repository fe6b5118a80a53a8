#include "desktop/framework/operations/projectpaths.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/operations/description.h"
#include "engine/kordata.h"
#include "platform/ui/messages.h"
#include "records/incident.h"
#include "records/project.h"
#include "records/util/paths.h"

namespace {

/// The incidents are not marked: the engine moves their rows, and storing each again would say that it
/// changed.
void MarkNewPath(KSProject& project)
{
    KSProjectList subtree;
    project.SelectSubtree(nullptr, subtree);
    subtree.SetStateAll(RecordBit::Key);
    project.ClearState(RecordBit::Untouched);
    project.SetState(RecordBit::Row);
}

/// Most cached records have followed the project through their links; those fetched since the rename have
/// not.
void FollowStoredPath(KSProject& project, const std::string& oldPath)
{
    const auto moved = [&](const std::string& path) {
        return project.SavedPath + path.substr(oldPath.size());
    };
    KSRecordCache& cache = App().Cache();

    KSRecordList projects;
    for (KSProject& below : cache.Projects) {
        if (&below == &project || !below.IsStored() || !IsPathWithin(below.SavedPath, oldPath))
            continue;
        below.SavedPath = moved(below.SavedPath);
        if (!(below.GetState() & RecordBit::Key))
            below.SetPath(below.SavedPath);
        if (below.SavedPath == std::string_view(below.Name))
            below.ClearState(RecordBit::Key);
        projects.Add(below);
    }
    KSRecordList incidents;
    for (KSIncident& incident : cache.Incidents) {
        if (!incident.GetProject() && IsPathWithin(incident.ProjectName, oldPath))
            incident.ProjectName = moved(incident.ProjectName);
        if (project.Contains(incident.ProjectName))
            incidents.Add(incident);
    }
    KSDescribe(KSEntity::Project).linkOthers();

    if (!projects.IsEmpty())
        App().Broadcast({projects, KSUpdate::Modified, KSEntity::Project, RecordBit::RowAndKey});
    if (!incidents.IsEmpty())
        App().Broadcast({incidents, KSUpdate::Modified, KSEntity::Incident, RecordBit::Row});
}

} // namespace

void KSRenameProject(KSProject& project, std::string_view name)
{
    if (name == project.GetName())
        return;
    project.SetName(name);
    MarkNewPath(project);
}

bool KSMoveProject(KSProject& project, KSProject* parent)
{
    if (parent && project.Contains(*parent)) {
        ui::Inform(OperationTexts::MoveBelowItself(std::string_view(project.Name)));
        return false;
    }
    if (parent ? parent->Contains(project, true) : project.GetParentPath().empty())
        return true;

    KSProject* oldParent = project.GetParent();
    project.UnlinkParent();
    if (parent)
        parent->AddChild(project);
    else
        project.SetParentPath({});
    MarkNewPath(project);

    const KSBatch batch;
    for (KSProject* changed : {oldParent, parent, &project}) {
        if (changed)
            App().Broadcast({*changed, KSUpdate::Inserted, RecordBit::Row});
    }
    return true;
}

int KSWriteProject(KSProject& project, KEFlags flags)
{
    const std::string oldPath = project.SavedPath;
    const int result = KEModifyProject(&project, nullptr, flags);
    if (result == KEResult::Ok && !oldPath.empty() && project.SavedPath != oldPath)
        FollowStoredPath(project, oldPath);
    return result;
}
