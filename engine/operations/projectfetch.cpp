// Fetching projects and their sets.
#include "engine/operations/fetchedset.h"
#include "engine/rows/customertables.h"
#include "engine/rows/incidenttables.h"
#include "engine/rows/projecttables.h"
#include "engine/rows/usertables.h"
#include "records/account.h"
#include "records/project.h"

namespace {

using Part = KSProject::Part;

void SelectRelated(KEDatabase& database, const KSProject& project, const odbc::RowHandler& onRow)
{
    KEProject.Select(database,
                     Join("Project_Projects", "Name = RelatedProjectName AND ProjectName = ? ORDER BY Name",
                          project.KeyPath()),
                     onRow, ",RelatedType");
}

void ReadRelated(KEDatabase& database, KSProject& project, KSProjectList* lookup, KEFlags flags)
{
    KEFetchedSet fetched(database, KEProject);
    SelectRelated(database, project, [&](const odbc::Row& row) { fetched.TakeRelated(row, lookup, flags); });
    project.RemoveAllRelatedProjects();
    fetched.Link<KSProject>(project, [&](KSProject& related, const std::string& type) {
        project.AddRelatedProject(related, type);
    });
    MarkStored(project, Part::RelatedProjects);
}

/// Versions that the project holds stay the same records, so its incidents stay linked to them.
void ReadVersions(KEDatabase& database, KSProject& project, KEFlags flags)
{
    KSVersionList held;
    held.Append(project.GetVersions());
    KSVersionList stored;
    FetchSet(database, KEVersion, stored, &held,
             Where("ProjectName = ? ORDER BY VersionName", project.KeyPath()), flags & KEFlag::Refresh);
    for (KSVersion& version : held) {
        if (!stored.Contains(version))
            project.RemoveVersion(version);
    }
    project.AddVersions(stored);
    MarkStored(project, Part::Versions);
}

void ReadSets(KEDatabase& database, KSProject& project, KSProjectList* lookup, KEFlags flags)
{
    if (flags & KEProjectSet::Projects)
        ReadRelated(database, project, lookup, flags);
    if (flags & KEProjectSet::Versions)
        ReadVersions(database, project, flags);
}

} // namespace

int KEFetchProject(KSProject* project, KSProjectList* lookup, const char* selection, KEFlags flags)
{
    return Read({project}, [&](KEDatabase& database) {
        if (FetchRowBeforeSets(database, KEProject, *project, lookup, selection, flags))
            ReadSets(database, *project, lookup, flags);
    });
}

int KEFetchProjects(KSProjectList* list, KSProjectList* lookup, const char* selection, KEFlags flags)
{
    return Read({list}, [&](KEDatabase& database) {
        if (flags & KEFlag::OwnRow)
            FetchRows(database, KEProject, *list, lookup, selection, flags);
        for (KSProject& project : *list)
            ReadSets(database, project, lookup, flags);
    });
}

int KEFetchProjectProjects(KSProject* project, KSProjectList* list, KSProjectList* lookup,
                           KSRelationList* relations, KEFlags flags)
{
    return Read({project, list, relations}, [&](KEDatabase& database) {
        if (!(flags & KEProjectSet::Projects))
            return;
        KERowReader reader(database, KEProject);
        SelectRelated(database, *project, [&](const odbc::Row& row) {
            TakeRelated(reader, KEProject, row, {.list = list, .lookup = lookup, .flags = flags}, *relations);
        });
        MarkStored(*project, Part::RelatedProjects);
    });
}

int KEFetchProjectIncidents(KSProject* project, KSIncidentList* list, KSIncidentList* lookup, KEFlags flags)
{
    return KESetFetch{KEProjectSet::Incidents, Part::Incidents, KEIncident}(
        project, list, lookup, flags,
        [&] { return Where("ProjectName = ? ORDER BY IncidentID", project->KeyPath()); });
}

int KEFetchProjectUsers(KSProject* project, KSUserList* list, KSUserList* lookup, KEFlags flags)
{
    return KESetFetch{KEProjectSet::Users, Part::Users, KEProjectUser}(
        project, list, lookup, flags, [&] { return Where("ProjectName = ?", project->KeyPath()); });
}

int KEFetchProjectAccount(KSProject* project, KSAccount* account, KSAccountList* lookup, KEFlags flags)
{
    return Read({project, account}, [&](KEDatabase& database) {
        if (!(flags & KEProjectSet::Account))
            return;
        const std::string byCode = " WHERE Code = " + QuoteText(project->AccountCode);
        FetchRow(database, KEAccount, *account, lookup, byCode.c_str(), flags);
        MarkStored(*project, Part::Account);
    });
}
