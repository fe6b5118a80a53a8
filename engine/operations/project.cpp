// Inserting, modifying and deleting projects.
#include "records/project.h"
#include "engine/operations/incident.h"
#include "engine/operations/keys.h"
#include "engine/rows/incidenttables.h"
#include "engine/rows/projecttables.h"
#include "platform/core/text.h"
#include "records/incident.h"
#include "records/user.h"
#include "records/util/paths.h"
#include "records/util/stamptext.h"

#include <algorithm>

namespace {

using Part = KSProject::Part;

/// `write` is KESetTable's Insert or Rewrite.
void WriteSets(KEDatabase& database, KSProject& project, KEFlags flags, decltype(&KESetTable::Insert) write)
{
    const odbc::Value path = TextOrNull(project.KeyPath());
    if (flags & KEProjectSet::Versions)
        (KEProjectVersion.*write)(database, project, Part::Versions, {path, project.GetVersions()});
    if (flags & KEProjectSet::Projects)
        (KEProjectProject.*write)(database, project, Part::RelatedProjects,
                                  {path, project.GetRelatedProjects(), &project.GetRelations()});
}

/// The caller's record of a stored incident of the project: linked to it, or moved by the caller to another
/// project of the renamed tree, all of whose rows move.
KSIncident* HeldIncident(const KSProject* project, const KSProjectList& tree, std::int32_t id)
{
    if (KSIncident* held = project ? project->GetIncidents().FindById(id) : nullptr)
        return held;
    for (const KSProject& member : tree) {
        if (KSIncident* held = member.GetIncidents().FindById(id))
            return held;
    }
    return nullptr;
}

/// Each gets a new stamp, or whoever still holds it under the old path would put it back there by saving it.
/// The records that the caller holds in the tree have the new path already, and get the stamp as well.
void MoveIncidents(KEDatabase& database, const KSProject* project, const KSProjectList& tree,
                   const std::string& from, const std::string& to)
{
    const KESelection incidents = Where("ProjectName = ?", from);
    RequireRight(database, KEIncident, incidents, Right::Modify);

    std::vector<std::pair<std::int32_t, std::int32_t>> stamps;
    database.Query("SELECT IncidentID, ts FROM Incident", incidents, [&](const odbc::Row& row) {
        stamps.emplace_back(row[0].Integer().value(), row[1].Integer().value_or(NullInt));
    });
    for (const auto& [id, oldStamp] : stamps) {
        const std::int32_t stamp = database.Counters().Next(KECounter::Stamp);
        database.Execute("UPDATE Incident SET ProjectName = ?, ts = ?", {to, StampText(stamp)},
                         Where("IncidentID = ?", id));
        KSIncident* held = HeldIncident(project, tree, id);
        if (held && held->Stamp >= oldStamp) {
            RememberWords(database, *held);
            held->Stamp = stamp;
        }
    }
}

/// The entries that the logon read move like their rows: a path that none covers gives every right.
void MoveOwnRights(KEDatabase& database, const std::string& from, const std::string& to)
{
    KSSecurityList& entries = Engine().CurrentUser().GetSecurity();
    database.OnRollback([&entries] { entries.Normalize(); });
    for (KSSecurity& entry : entries) {
        if (IsPathWithin(entry.ProjectName, from))
            SetUndoably(database, entry, &KSSecurity::ProjectName,
                        to + entry.ProjectName.substr(from.size()));
    }
    entries.Normalize();
}

/// `project` is the caller's record for the path, if it holds one; `tree` those of the renamed tree.
void MoveDependents(KEDatabase& database, const KSProject* project, const KSProjectList& tree,
                    const std::string& from, const std::string& to)
{
    // A deleted project of the new name may have left rows for the same users.
    if (!core::EqualNoCase(from, to)) {
        for (const std::string table : {"Project_Users", "Project_Security"})
            database.Execute("DELETE FROM " + table, {},
                             Where("ProjectName = ? AND UserID IN (SELECT UserID FROM " + table +
                                       " WHERE ProjectName = ?)",
                                   to, from));
    }
    MoveIncidents(database, project, tree, from, to);
    for (const char* table :
         {"Incident_History", "Project_Versions", "Project_Projects", "Project_Users", "Project_Security"})
        ReplaceKey(database, table, "ProjectName", from, to);
    ReplaceKey(database, "Project_Projects", "RelatedProjectName", from, to);
}

/// Their stamps stay: whoever still holds one under the old path finds no row to write.
void MoveDescendants(KEDatabase& database, KSProject& project, const KSProjectList& subtree,
                     const std::string& from)
{
    std::vector<std::string> paths;
    database.Query("SELECT Name FROM Project ORDER BY Name", {}, [&](const odbc::Row& row) {
        if (core::StartsWithNoCase(row[0].text, from + PathSeparator) && !project.HasName(row[0].text))
            paths.emplace_back(row[0].text);
    });

    for (const std::string& path : paths) {
        const std::string to = std::string(project.Name) + path.substr(from.size());
        const auto linked = std::ranges::find_if(
            subtree, [&](const KSProject& below) { return core::EqualNoCase(below.SavedPath, path); });
        KSProject* held = linked != subtree.end() ? &*linked : nullptr;
        RequireRight(database, KEProject, Where("Name = ?", path), Right::Modify);
        ReplaceKey(database, "Project", "Name", path, to);
        MoveDependents(database, held, subtree, path, to);
        if (held)
            SetUndoably(database, *held, &KSProject::SavedPath, to);
    }
}

/// Returns whether there was a row.
bool ModifyOwnRow(KEDatabase& database, KSProject& project, const KESelection& selection)
{
    const std::optional<std::string> storedPath = StoredKey(database, KEProject, "Name", project, selection);
    if (!ModifyRow(database, KEProject, project, selection))
        return false;
    if (storedPath && *storedPath != project.Name) {
        KSProjectList subtree;
        project.SelectSubtree(nullptr, subtree);
        MoveDependents(database, &project, subtree, *storedPath, project.Name);
        MoveDescendants(database, project, subtree, *storedPath);
        MoveOwnRights(database, *storedPath, project.Name);
    }
    SetUndoably(database, project, &KSProject::SavedPath, project.Name);
    return true;
}

/// History goes by incident, not by the path that it names: an incident may have moved here, or away.
void DeleteIncidents(KEDatabase& database, const KESelection& incidents)
{
    RequireRight(database, KEIncident, incidents, Right::Delete);
    // A load selects every row, and must leave these: its file has nothing to put in their place.
    if (!incidents.text.empty())
        database.Execute("DELETE FROM Incident_Users", {},
                         Naming("IncidentID", KEIncident, "IncidentID", incidents));
    DeleteIncidentSets(database, incidents, KEFlag::Sets);
    KEIncident.Delete(database, incidents);
}

} // namespace

int KEInsertProject(KSProject* project, KEFlags flags)
{
    return Write(KEProject, project, Action::Insert, {}, flags, [&](KEDatabase& database) {
        if (flags & KEFlag::OwnRow) {
            InsertRow(database, KEProject, *project);
            SetUndoably(database, *project, &KSProject::SavedPath, project->Name);
        }
        WriteSets(database, *project, flags, &KESetTable::Insert);
    });
}

int KEModifyProject(KSProject* project, const char* selection, KEFlags flags)
{
    if (flags & KEFlag::Whole)
        flags |= KEProjectSet::Incidents | KEProjectSet::Versions | KEProjectSet::Projects;
    if (flags & KEProjectSet::Account)
        flags |= KEFlag::Row;

    return Write(KEProject, project, Action::Modify, selection, flags, [&](KEDatabase& database) {
        // Sets under the record's own path would belong to no row that the caller chose.
        if (flags & KEFlag::OwnRow) {
            if (!ModifyOwnRow(database, *project, selection))
                return;
        } else {
            RequireRow(database, KEProject, *project);
        }
        if (flags & KEProjectSet::Account)
            MarkStored(*project, Part::Account);
        // Which project an incident is in, is saved with the incident.
        if (flags & KEProjectSet::Incidents)
            project->ClearState(Part::Incidents);
        WriteSets(database, *project, flags, &KESetTable::Rewrite);
    });
}

int KEDeleteProject(KSProject* project, const char* selection, KEFlags flags)
{
    return Write(KEProject, project, Action::Delete, selection, flags, [&](KEDatabase& database) {
        const auto naming = [&](const char* column) {
            return Naming(column, KEProject, "Name", KESelection(selection).Or(KEProject.ByKey(*project)));
        };
        if (flags & (KEFlag::OwnRow | KEProjectSet::Projects)) {
            KEProjectProject.Delete(database, naming("ProjectName"));
            KEProjectProject.Delete(database, naming("RelatedProjectName"));
            project->SetFlags(Part::RelatedProjects);
        }
        if (flags & (KEFlag::OwnRow | KEProjectSet::Incidents)) {
            DeleteIncidents(database, naming("ProjectName"));
            project->SetFlags(Part::Incidents);
        }
        if (flags & (KEFlag::OwnRow | KEProjectSet::Versions)) {
            KEProjectVersion.Delete(database, naming("ProjectName"));
            project->SetFlags(Part::Versions);
        }
        if (flags & KEFlag::OwnRow)
            DeleteRow(database, KEProject, *project, selection);
    });
}
