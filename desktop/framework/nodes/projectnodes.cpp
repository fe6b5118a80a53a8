#include "desktop/framework/nodes/projectnodes.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/icons.h"
#include "desktop/framework/nodes/recordcolumns.h"
#include "desktop/framework/settings/settings.h"
#include "records/account.h"
#include "records/project.h"

#include <algorithm>

namespace {

struct Images {
    ui::Icon plain;
    ui::Icon selected;
};

bool SubtreeHasIncidents(const KSProject& project)
{
    const KSProjectList& children = project.GetChildren();
    return !project.GetIncidents().IsEmpty() ||
           std::any_of(children.begin(), children.end(), SubtreeHasIncidents);
}

Images ImagesOf(const KSProject& project)
{
    if (!project.GetIncidents().IsEmpty())
        return {Icons::ProjectWithIncidents, Icons::ProjectWithIncidentsOpen};
    if (SubtreeHasIncidents(project))
        return {Icons::ProjectAboveIncidents, Icons::ProjectAboveIncidentsOpen};
    return {Icons::Project, Icons::ProjectOpen};
}

KSSortKey LinkedAccountKey(const KSProject& project)
{
    const KSAccount* account = project.GetAccount();
    return KSSortKey::OfText(account ? account->Code : std::string_view());
}

} // namespace

const KSNodeKind& KSProjectNode::Kind()
{
    using Column = KSColumnsOf<KSProject>;
    static const KSNodeKind kind{
        KSRank::Project,
        Icons::Project,
        KSFormat::Project,
        {
            Column::Name("Project Name", 28, &KSProject::Name),
            Column::Text("Lead", 12, &KSProject::Lead),
            Column::Sorted("Account", 14, &KSProject::AccountCode, LinkedAccountKey),
        },
    };
    return kind;
}

KSProjectNode::KSProjectNode(KSProject& project, const KSNodeKind& kind) : KSEntityNode(&project, kind) {}

std::string KSProjectNode::GetCaption() const
{
    return KSMarkedName(*GetRecord(), As<KSProject>().GetName());
}

ui::Icon KSProjectNode::GetImage() const
{
    return ImagesOf(As<KSProject>()).plain;
}

ui::Icon KSProjectNode::GetSelectedImage() const
{
    return ImagesOf(As<KSProject>()).selected;
}

void KSProjectNode::OnSelect()
{
    App().Settings().DefProject = As<KSProject>().Name;
}

const KSNodeKind& KSChildProjectNode::Kind()
{
    static const KSNodeKind kind{KSRank::Project, Icons::Project, KSFormat::Project,
                                 WithRelationship(KSProjectNode::Kind().columns)};
    return kind;
}

KSChildProjectNode::KSChildProjectNode(KSProject& project, KSRelation* relation)
    : KSProjectNode(project, Kind()), KSRelationHolder(relation)
{
}

std::string KSChildProjectNode::GetCaption() const
{
    return Relationship() + ' ' + As<KSProject>().GetName();
}

const KSNodeKind& KSVersionNode::Kind()
{
    static const KSNodeKind kind{KSRank::Version,
                                 Icons::Version,
                                 KSFormat::Version,
                                 {KSColumnsOf<KSVersion>::Text("Version", 28, &KSVersion::VersionName)}};
    return kind;
}

KSVersionNode::KSVersionNode(KSVersion& version) : KSNode(&version, Kind()) {}
