// KSProject's path and its place among the other projects.
#include "records/project.h"

#include "platform/core/text.h"
#include "records/incident.h"
#include "records/util/paths.h"

#include <algorithm>

namespace {

std::string_view WithoutLeadingSeparator(std::string_view text)
{
    return text.substr(text.starts_with(PathSeparator) ? 1 : 0);
}

/// Empty for a path without a separator.
std::string_view ParentPart(std::string_view path)
{
    const std::string_view head = SplitAtLast(path).head;
    return head.size() == path.size() ? std::string_view() : head;
}

std::string JoinPath(std::string_view parentPath, std::string_view name)
{
    std::string path;
    if (const std::string_view parent = WithoutLeadingSeparator(parentPath); !parent.empty())
        path.append(1, PathSeparator).append(parent);
    return path.append(1, PathSeparator).append(WithoutLeadingSeparator(name));
}

} // namespace

bool KSProject::IsValidName(std::string_view name)
{
    return name.find_first_of("/'") == std::string_view::npos;
}

void KSProject::SetPath(std::string_view path)
{
    Name = path;
    SpreadPath();
}

void KSProject::SpreadPath()
{
    for (KSIncident& incident : m_incidents)
        incident.ProjectName = Name;
    for (KSVersion& version : m_versions)
        version.ProjectName = Name;
    for (KSProject& child : m_children)
        child.SetParentPath(Name);
}

std::string KSProject::GetName() const
{
    return std::string(WithoutLeadingSeparator(std::string_view(Name).substr(ParentPart(Name).size())));
}

void KSProject::SetName(std::string_view name)
{
    SetPath(JoinPath(ParentPart(Name), name));
}

std::string KSProject::GetParentPath() const
{
    return std::string(ParentPart(Name));
}

void KSProject::SetParentPath(std::string_view parentPath)
{
    SetPath(Name.empty() ? std::string(parentPath) : JoinPath(parentPath, GetName()));
}

bool KSProject::Contains(std::string_view path, bool direct) const
{
    return direct ? !Name.empty() && HasName(ParentPart(path)) : IsPathWithin(path, Name);
}

std::size_t KSProject::DeepestTail(const KSProjectList& projects) const
{
    std::size_t deepest = 0;
    for (const KSProject& other : projects) {
        if (&other != this && Contains(other))
            deepest =
                std::max(deepest, core::CountCharacters(std::string_view(other.Name).substr(Name.size())));
    }
    return deepest;
}

std::size_t KSProject::RoomForName(std::string_view parentPath, const KSProjectList& projects) const
{
    const std::size_t taken = core::CountCharacters(JoinPath(parentPath, {})) + DeepestTail(projects);
    return taken < PathLimit ? PathLimit - taken : 0;
}

bool KSProject::AddChild(KSProject& child)
{
    for (const KSProject* ancestor = this; ancestor; ancestor = ancestor->GetParent()) {
        if (ancestor == &child)
            return false;
    }
    if (child.m_parent != this) {
        child.UnlinkParent();
        child.m_parent = this;
        m_children.Add(child);
    }
    child.SetParentPath(Name);
    return true;
}

void KSProject::RemoveFromParent()
{
    if (!m_parent)
        return;
    UnlinkParent();
    SetParentPath({});
}

int KSProject::LinkParent(const KSProjectList& projects)
{
    const std::string_view parentPath = ParentPart(Name);
    KSProject* parent = parentPath.empty() ? nullptr : projects.FindByName(parentPath);
    if (parent && (m_parent == parent || parent->AddChild(*this)))
        return KSResult::Ok;
    UnlinkParent();
    return KSResult::NotFound;
}

void KSProject::UnlinkParent()
{
    if (m_parent)
        m_parent->m_children.Remove(*this);
    m_parent = nullptr;
}

int KSProject::UnlinkChild(KSProject& child)
{
    if (child.m_parent != this)
        return KSResult::NotFound;
    child.UnlinkParent();
    return KSResult::Ok;
}

void KSProject::UnlinkAllChildren()
{
    for (KSProject& child : m_children)
        child.UnlinkParent();
}

KSProject* KSProject::ReplaceChild(KSProject& child)
{
    KSProject* replaced = m_children.Find(child);
    if (replaced)
        replaced->UnlinkParent();
    AddChild(child);
    return replaced;
}

bool KSProject::SelectSubtree(const std::function<bool(const KSProject&)>& accept, KSProjectList& selection,
                              int depth)
{
    if (depth > 0)
        --depth;
    const bool accepted = !accept || accept(*this);
    if (accepted)
        selection.Add(*this);
    if (depth != 0) {
        for (KSProject& child : m_children)
            child.SelectSubtree(accept, selection, depth);
    }
    return accepted;
}
