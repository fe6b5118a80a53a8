#include "desktop/framework/settings/query.h"

#include "platform/core/archive.h"
#include "platform/core/files.h"

#include <algorithm>

namespace {

constexpr struct Counterparts {
    KSQueryKind kind;
    KSEntity entity;
} Kinds[] = {
    {KSQueryKind::Accounts, KSEntity::Account},   {KSQueryKind::Contacts, KSEntity::Contact},
    {KSQueryKind::Incidents, KSEntity::Incident}, {KSQueryKind::Projects, KSEntity::Project},
    {KSQueryKind::Groups, KSEntity::Group},       {KSQueryKind::Users, KSEntity::User},
};

} // namespace

KSQueryKind KSQueryKindOf(KSEntity entity)
{
    const auto* found = std::ranges::find(Kinds, entity, &Counterparts::entity);
    return found != std::end(Kinds) ? found->kind : KSQueryKind::None;
}

KSEntity KSEntityOf(KSQueryKind kind)
{
    const auto* found = std::ranges::find(Kinds, kind, &Counterparts::kind);
    return found != std::end(Kinds) ? found->entity : KSEntity::Any;
}

void KSQuery::Serialize(core::Archive& archive)
{
    auto kind = static_cast<std::int32_t>(Kind);
    archive.Exchange(Where);
    archive.Exchange(Title);
    archive.Exchange(kind);
    Kind = static_cast<KSQueryKind>(kind);
}

bool KSQuery::Load(const std::filesystem::path& path)
{
    const auto bytes = core::ReadFile(path);
    if (!bytes)
        return false;

    KSQuery loaded = *this;
    core::Archive archive(*bytes);
    loaded.Serialize(archive);
    if (archive.Failed())
        return false;
    loaded.FileName = path;
    *this = std::move(loaded);
    return true;
}

bool KSQuery::Save(const std::filesystem::path& path)
{
    core::Archive archive;
    Serialize(archive);
    if (!core::WriteFile(path, archive.Bytes()))
        return false;
    FileName = path;
    return true;
}

KSQueryArray& KSQueryArray::operator=(const KSQueryArray& other)
{
    auto unclaimed = m_queries;
    std::vector<KSQueryPtr> queries;
    for (const auto& source : other) {
        const auto known = std::ranges::find_if(
            unclaimed, [&](const auto& query) { return query && query->IsEqual(*source); });
        queries.push_back(known != unclaimed.end() ? std::move(*known) : std::make_shared<KSQuery>());
        *queries.back() = *source;
    }
    m_queries = std::move(queries);
    return *this;
}

void KSQueryArray::Keep(const KSQueryPtr& shown)
{
    if (std::ranges::find(m_queries, shown) != m_queries.end())
        return;
    auto saved = std::ranges::find_if(m_queries, [&](const auto& query) { return query->IsEqual(*shown); });
    if (saved == m_queries.end())
        saved = std::ranges::find(m_queries, shown->Title, &KSQuery::Title);
    if (saved == m_queries.end())
        return Add(shown);
    *shown = **saved;
    *saved = shown;
}

KSQueryPtr KSQueryArray::Find(std::string_view title) const
{
    const auto found =
        std::ranges::find_if(m_queries, [&](const auto& query) { return query->Title == title; });
    return found != m_queries.end() ? *found : nullptr;
}
