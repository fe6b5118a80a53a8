// The data set in memory.
#include "engine/dataset/dataset.h"

#include "records/records.h"

namespace {

auto ListsOf(auto& set)
{
    using List = std::conditional_t<std::is_const_v<std::remove_reference_t<decltype(set)>>,
                                    const KSRecordList, KSRecordList>;
    return std::to_array<List*>({&set.Users, &set.Groups, &set.Projects, &set.Incidents, &set.Contacts,
                                 &set.Accounts, &set.Triggers, &set.Notifications, &set.Reports});
}

/// For an account or an incident.
void RelinkContacts(auto& holder, const KSContactList& contacts)
{
    KSContactList found;
    for (const KSContact& copy : holder.GetContacts()) {
        if (KSContact* contact = contacts.Find(copy))
            found.Add(*contact);
    }
    holder.RemoveAllContacts();
    holder.AddContacts(found);
}

/// Those of `copies` that `originals` holds, with their relations.
template <class List>
struct Counterparts {
    Counterparts(const List& copies, const KSRelationList& relationsOfCopies, const List& originals)
    {
        for (std::size_t i = 0; i < copies.GetCount(); ++i) {
            if (auto* original = originals.Find(*copies.GetAt(i))) {
                records.Add(*original);
                relations.AddNew().Type = relationsOfCopies.GetAt(i)->Type;
            }
        }
    }

    List records;
    KSRelationList relations;
};

} // namespace

KSDataSet::KSDataSet(std::uint32_t options) : Options(options) {}

KSDataSet::~KSDataSet() = default;

void KSDataSet::Clear()
{
    for (KSRecordList* list : ListsOf(*this))
        list->DeleteAll();
    Configuration.CopyFrom(KSConfiguration());
}

std::size_t KSDataSet::GetCount() const
{
    std::size_t count = 1;
    for (const KSRecordList* list : ListsOf(*this))
        count += list->GetCount();
    return count;
}

void KSDataSet::Relink()
{
    for (KSAccount& account : Accounts)
        RelinkContacts(account, Contacts);

    for (KSIncident& incident : Incidents) {
        RelinkContacts(incident, Contacts);
        const Counterparts related(incident.GetRelatedIncidents(), incident.GetRelations(), Incidents);
        incident.RemoveAllRelatedIncidents();
        incident.AddRelatedIncidents(related.records, related.relations);
    }

    for (KSProject& project : Projects) {
        const Counterparts related(project.GetRelatedProjects(), project.GetRelations(), Projects);
        project.RemoveAllRelatedProjects();
        project.AddRelatedProjects(related.records, related.relations);
    }
    Projects.LinkParents(Projects);

    for (KSUser& user : Users) {
        user.GetSecurity().ResolveGroups(Groups);
        user.GetSecurity().ResolveProjects(Projects);
    }
}

int KSDataSet::OnPhase(KSTag entity, KSDataSetPhase phase)
{
    if (Observer)
        Observer->ShowPhase(entity, phase);
    return 0;
}

int KSDataSet::OnProgress(std::size_t count)
{
    if (Observer)
        Observer->ShowProgress(count);
    return 0;
}
