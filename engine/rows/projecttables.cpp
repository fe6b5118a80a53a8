#include "engine/rows/projecttables.h"

#include "records/records.h"

namespace {

constexpr int VersionNameLimit = 255;

KEColumn PathColumn()
{
    KEColumn column = KEColumn::Text("Name", &KSProject::Name, KSProject::PathLimit).Identifying();
    column.set = [](KSRecord& record, odbc::Cell cell) {
        auto& project = static_cast<KSProject&>(record);
        project.SavedPath = cell.text;
        if (project.Name != project.SavedPath)
            project.SetPath(project.SavedPath);
    };
    return column;
}

/// A link names the other project as it is stored; if that is being renamed, the link will move with it.
KEColumn RelatedPathColumn()
{
    return {{"RelatedProjectName"}, [](const KSRecord& project) {
                return TextOrNull(static_cast<const KSProject&>(project).KeyPath());
            }};
}

std::vector<KEColumn> VersionColumns()
{
    return {KEColumn::Text("VersionName", &KSVersion::VersionName, VersionNameLimit).Identifying(),
            KEColumn::LongText("Description", &KSVersion::Description)};
}

const KETableOf<KSProject> Projects({
    .name = "Project",
    .columns =
        {
            PathColumn(),
            KEColumn::Text("Lead", &KSProject::Lead, KSUser::IdLimit).Optional(),
            KEColumn::LongText("Description", &KSProject::Description).Optional(),
            KEColumn::Text("AccountCode", &KSProject::AccountCode, KSAccount::CodeLimit).Optional(),
            KEColumn::Stamp(),
        },
    .guard = KEGuard::Rows,
    .versioned = true,
    .byKey = [](const KSProject& project) { return Where("Name = ?", project.KeyPath()); },
    .change =
        [](const KSProject& project) {
            return KEChange{NotifyType::Project, project.Name, project.Name};
        },
});

const KETableOf<KSVersion> Versions({
    .name = "Project_Versions",
    .columns = VersionColumns(),
    .find = [](const KSRecordList& ofProject,
               const KSVersion& version) { return ofProject.FindByName(version.VersionName); },
});

} // namespace

const KETable& KEProject = Projects;
const KETable& KEVersion = Versions;

const KESetTable KEProjectVersion{"Project_Versions", "ProjectName", VersionColumns()};

const KESetTable KEProjectProject{
    .name = "Project_Projects",
    .ownerColumn = "ProjectName",
    .columns = {RelatedPathColumn()},
    .memberTable = &KEProject,
    .memberKey = "Name",
};
