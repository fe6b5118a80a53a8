#include "records/security.h"

#include "platform/core/text.h"
#include "records/base/layout.h"
#include "records/project.h"
#include "records/util/paths.h"

namespace {

std::int32_t OwnPermissions(const KSSecurity& entry)
{
    return entry.Group ? entry.Group->Permissions : 0;
}

bool Covers(const KSSecurity& entry, std::string_view path)
{
    return entry.ProjectName.empty() ? path.empty() : IsPathWithin(path, entry.ProjectName);
}

} // namespace

KSSecurity::KSSecurity() = default;

KSSecurity::KSSecurity(std::string projectName, std::string groupId)
    : ProjectName(std::move(projectName)), GroupID(std::move(groupId))
{
}

KSSecurity::~KSSecurity() = default;

const KSLayout& KSSecurity::Layout() const
{
    static const std::vector<KSFieldInfo> fields{{&KSSecurity::GroupID}, {&KSSecurity::ProjectName}};
    static const KSLayout layout{
        .fields = fields,
        .chunk = InOrder(fields),
        .archive = InOrder(fields),
        .archiveHasSchemas = false,
    };
    return layout;
}

bool KSSecurity::IsSameKey(const KSRecord& other) const
{
    const auto& entry = static_cast<const KSSecurity&>(other);
    return core::EqualNoCase(ProjectName, entry.ProjectName) && core::EqualNoCase(GroupID, entry.GroupID);
}

std::int32_t KSSecurity::Permissions() const
{
    return OwnPermissions(*this) | m_inherited;
}

int KSSecurityList::Compare(const KSRecord& a, const KSRecord& b) const
{
    return core::CompareNoCase(static_cast<const KSSecurity&>(b).ProjectName,
                               static_cast<const KSSecurity&>(a).ProjectName);
}

void KSSecurityList::ResolveGroups(const KSGroupList& groups) const
{
    for (KSSecurity& entry : *this) {
        if (KSGroup* group = groups.FindByName(entry.GroupID))
            entry.Group = group;
    }
}

void KSSecurityList::ResolveProjects(const KSProjectList& projects) const
{
    for (KSSecurity& entry : *this) {
        if (KSProject* project = projects.FindByName(entry.ProjectName))
            entry.Project = project;
    }
}

void KSSecurityList::Normalize()
{
    for (KSSecurity& entry : *this) {
        entry.m_inherited = 0;
        for (const KSSecurity& other : *this) {
            if (!Restricted && &other != &entry && Covers(other, entry.ProjectName))
                entry.m_inherited |= OwnPermissions(other);
        }
    }
    Sort();
}

KSRights KSSecurityList::RightsOn(KSGuarded entity, std::string_view projectPath) const
{
    const bool byProject = entity == KSGuarded::Incident || entity == KSGuarded::Project;
    for (const KSSecurity& entry : *this) {
        if (!byProject || Covers(entry, projectPath))
            return RightsIn(entry.Permissions(), entity);
    }
    return RightsWithoutEntry();
}

KSRights KSSecurityList::AdministrativeRights() const
{
    return IsEmpty() ? RightsWithoutEntry() : Right::Fetch;
}
