#include "desktop/framework/operations/projectpaths.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/operations/description.h"
#include "desktop/framework/operations/placement.h"
#include "engine/kordata.h"
#include "platform/core/text.h"
#include "platform/ui/messages.h"
#include "records/incident.h"
#include "records/project.h"
#include "records/util/paths.h"

#include <utility>
#include <vector>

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

/// Cached records follow a rename through their links. Those fetched since then came with the stored path,
/// and must be linked before the engine moves their rows, which is how they get their new stamps.
void GatherLatecomers(KSProject& project)
{
    const auto isLate = [&](std::string_view path) { return IsPathWithin(path, project.SavedPath); };
    const auto moved = [&](std::string_view path) {
        return std::string(project.Name).append(path.substr(project.SavedPath.size()));
    };
    for (KSProject& below : App().Cache().Projects) {
        if (!project.Contains(below) && isLate(below.Name))
            below.SetPath(moved(below.Name));
    }
    for (KSIncident& incident : App().Cache().Incidents) {
        if (!incident.GetProject() && isLate(incident.ProjectName))
            incident.ProjectName = moved(incident.ProjectName);
    }
    KSDescribe(KSEntity::Project).linkOthers();
    MarkNewPath(project);
}

void AnnounceStoredPaths(KSProject& project)
{
    KSProjectList subtree;
    project.SelectSubtree(nullptr, subtree);
    KSRecordList incidents;
    for (KSProject& member : subtree) {
        if (member.SavedPath == std::string_view(member.Name))
            member.ClearState(RecordBit::Key);
        incidents.Append(member.GetIncidents());
    }
    subtree.Remove(project);
    if (!subtree.IsEmpty())
        App().Broadcast({subtree, KSUpdate::Modified, KSEntity::Project, RecordBit::RowAndKey});
    if (!incidents.IsEmpty())
        App().Broadcast({incidents, KSUpdate::Modified, KSEntity::Incident, RecordBit::Row});
}

/// A project that is not cached may have the path in the data source. The project's own stored row does not
/// count.
bool IsStoredByAnother(const KSProject& project, const std::string& path)
{
    if (project.IsStored() && core::EqualNoCase(project.SavedPath, path))
        return false;
    KSProject stored;
    stored.SetPath(path);
    return KSReadRow(stored);
}

/// Records are linked by path, so two projects that shared one, even for a while, would mix their incidents.
bool MayTakePath(const KSProject& project, std::string_view parentPath, std::string_view name)
{
    const std::string path = std::string(parentPath).append(1, PathSeparator).append(name);
    std::vector<std::pair<const KSProject*, std::string>> newPaths{{&project, path}};
    for (const KSProject& other : App().Cache().Projects) {
        if (&other != &project && other.HasName(path)) {
            ui::ShowError(OperationTexts::PathTaken(path));
            return false;
        }
        if (project.Contains(other))
            newPaths.emplace_back(&other, path + other.Name.substr(project.Name.size()));
    }
    for (const auto& [member, newPath] : newPaths) {
        if (IsStoredByAnother(*member, newPath)) {
            ui::ShowError(OperationTexts::PathTaken(newPath));
            return false;
        }
    }
    const bool fits = core::CountCharacters(name) <= project.RoomForName(parentPath, App().Cache().Projects);
    if (!fits) {
        const std::size_t length = core::CountCharacters(path) + project.DeepestTail(App().Cache().Projects);
        ui::ShowError(OperationTexts::PathTooLong(length, KSProject::PathLimit));
    }
    return fits;
}

} // namespace

std::size_t KSRoomForName(const KSProject& project)
{
    return project.RoomForName(project.GetParentPath(), App().Cache().Projects);
}

bool KSRenameProject(KSProject& project, std::string_view name)
{
    const bool isBlank = core::Trim(name).empty();
    if (!isBlank && name == project.GetName())
        return true;
    if (isBlank || !KSProject::IsValidName(name)) {
        ui::ShowError(isBlank ? OperationTexts::EmptyProjectName : OperationTexts::InvalidProjectName);
        return false;
    }
    if (!MayTakePath(project, project.GetParentPath(), name))
        return false;
    project.SetName(name);
    MarkNewPath(project);
    return true;
}

bool KSMoveProject(KSProject& project, KSProject* parent)
{
    if (parent && project.Contains(*parent)) {
        ui::Inform(OperationTexts::MoveBelowItself(std::string_view(project.Name)));
        return false;
    }
    if (parent ? parent->Contains(project, true) : project.GetParentPath().empty())
        return true;
    if (!MayTakePath(project, parent ? std::string_view(parent->Name) : std::string_view(),
                     project.GetName()))
        return false;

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
    if (!(project.GetState() & RecordBit::Key) || project.SavedPath.empty())
        return KEModifyProject(&project, nullptr, flags);

    GatherLatecomers(project);
    const int result = KEModifyProject(&project, nullptr, flags);
    if (result == KEResult::Ok)
        AnnounceStoredPaths(project);
    return result;
}
