#include "desktop/framework/lists/treerelations.h"

#include "records/account.h"
#include "records/contact.h"
#include "records/incident.h"
#include "records/project.h"

#include <algorithm>

namespace {

constexpr bool Linked = true;
constexpr bool Complete = false;

/// Once a project's files have been read they are listed beside the tree, not in it.
bool IsHidden(const KSSource& child, const KSSource& parent)
{
    return !child.IsProject() && (child.GetFlags() & ~parent.GetFlags() & KSSource::Part::Files);
}

} // namespace

bool KSVisitTreeChildren(const KSRecord& record, std::uint32_t relations, const KSChildVisitor& visit)
{
    using namespace KSTreeRelation;
    const auto each = [&](std::uint32_t relation, const KSRecordList& children, bool linked) {
        return (relations & relation) && std::any_of(children.begin(), children.end(),
                                                     [&](KSRecord& child) { return visit(child, linked); });
    };

    if (const auto* incident = dynamic_cast<const KSIncident*>(&record)) {
        return each(Children, incident->GetRelatedIncidents(), Linked) ||
               each(Contacts, incident->GetContacts(), Linked) ||
               each(Documents, incident->GetDocuments(), Linked) ||
               each(Sources, incident->GetSources(), Linked);
    }
    if (const auto* project = dynamic_cast<const KSProject*>(&record)) {
        return each(Children, project->GetChildren(), Complete) ||
               each(Incidents, project->GetIncidents(), Complete) ||
               ((relations & Accounts) && project->GetAccount() && visit(*project->GetAccount(), Complete));
    }
    if (const auto* account = dynamic_cast<const KSAccount*>(&record))
        return each(Contacts, account->GetContacts(), Linked);
    if (const auto* contact = dynamic_cast<const KSContact*>(&record))
        return each(Accounts, contact->GetAccounts(), Linked) ||
               each(Incidents, contact->GetIncidents(), Linked);
    if (const auto* source = dynamic_cast<const KSSource*>(&record); source && (relations & Children)) {
        const KSSourceList& children = source->GetChildren();
        return std::any_of(children.begin(), children.end(), [&](KSSource& child) {
            return !IsHidden(child, *source) && visit(child, Complete);
        });
    }
    return false;
}

bool KSIsTreeRoot(const KSRecord& record)
{
    const auto* project = dynamic_cast<const KSProject*>(&record);
    return !project || !project->GetParent();
}
