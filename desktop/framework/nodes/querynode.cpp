#include "desktop/framework/nodes/querynode.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/icons.h"
#include "desktop/framework/texts.h"

namespace {

const KSQuery& QueryOf(const KSNode& node)
{
    return *static_cast<const KSQueryNode&>(node).Query();
}

ui::Text ResultSetName(KSQueryKind kind)
{
    switch (kind) {
    case KSQueryKind::Accounts:
        return Texts::Accounts;
    case KSQueryKind::Contacts:
        return Texts::Contacts;
    case KSQueryKind::Incidents:
        return Texts::Incidents;
    case KSQueryKind::Projects:
        return Texts::Projects;
    case KSQueryKind::Groups:
        return Texts::Groups;
    case KSQueryKind::Users:
        return Texts::Users;
    default:
        return Texts::Unknown;
    }
}

} // namespace

const KSNodeKind& KSQueryNode::Kind()
{
    static const KSNodeKind kind{
        KSRank::Query,
        Icons::Query,
        {},
        {
            {"Name", 22, [](const KSNode& node) { return QueryOf(node).Title; }},
            {"Result Set", 12,
             [](const KSNode& node) { return std::string(ResultSetName(QueryOf(node).Kind).View()); },
             [](const KSNode& node) {
                 return KSSortKey::SmallerFirst(static_cast<int>(QueryOf(node).Kind));
             }},
            {"File", 22, [](const KSNode& node) { return QueryOf(node).FileName.string(); }},
        },
    };
    return kind;
}

ui::Icon KSQueryNode::GetImage() const
{
    return m_query->RunAtStartup ? Icons::QueryAtStartup : Icons::Query;
}

void KSQueryNode::Open()
{
    App().RunQuery(m_query, nullptr);
}
