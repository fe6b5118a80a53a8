#include "desktop/framework/nodes/drops.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/operations/placement.h"
#include "desktop/framework/operations/projectpaths.h"
#include "records/records.h"

#include <algorithm>

namespace {

bool LinkContactToIncident(KSIncident& incident, KSContact& contact)
{
    if (!App().FetchParts(incident, KSIncident::Part::Contacts))
        return false;
    incident.AddContact(contact);
    KSMarkAndAnnounce(incident, KSIncident::Part::Contacts);
    KSAnnounce(contact, KSContact::Part::Incidents);
    return true;
}

bool LinkContactToAccount(KSAccount& account, KSContact& contact)
{
    if (!App().FetchParts(account, KSAccount::Part::Contacts))
        return false;
    account.AddContact(contact);
    KSMarkChanged(account, KSAccount::Part::Contacts);
    KSAnnounce(contact, KSContact::Part::Accounts);
    KSAnnounce(account, KSAccount::Part::Contacts);
    return true;
}

bool MoveToAccount(KSProject& project, KSAccount& account)
{
    return KSPlaceProject(project, &account);
}

bool RelateIncidents(KSIncident& incident, KSIncident& other)
{
    const KSParameter* type =
        App().Cache().Configuration.GetParameters(ParameterKind::RelationType)->GetAt(0);
    if (&incident == &other || !type)
        return true;
    const std::string relationship = type->Name;
    constexpr KSRecordBits Related = KSIncident::Part::RelatedIncidents;
    if (!App().FetchParts(incident, Related) || !App().FetchParts(other, Related))
        return false;
    incident.AddRelatedIncident(other, relationship);
    KSMarkAndAnnounce(incident, Related);
    KSMarkAndAnnounce(other, Related);
    return true;
}

bool TakeIncident(KSProject& project, KSIncident& incident)
{
    if (project.HasName(incident.ProjectName))
        return true;
    if (!App().FetchParts(project, KSProject::Part::Versions))
        return false;
    KSPlaceIncident(incident, project, incident.VersionName);
    return true;
}

bool JoinProject(KSIncident& incident, KSProject& project)
{
    if (project.HasName(incident.ProjectName))
        return true;
    constexpr KSRecordBits Incidents = KSProject::Part::Incidents;
    const KSRef<KSProject> former = incident.GetProject();
    if (!App().FetchParts(project, Incidents | KSProject::Part::Versions) ||
        (former && !App().FetchParts(*former, Incidents)))
        return false;
    KSMarkChanged(project, Incidents);
    if (former)
        KSMarkChanged(*former, Incidents);
    KSPlaceIncident(incident, project, {});
    return true;
}

bool TakeChild(KSProject& parent, KSProject& child)
{
    return &parent == &child || child.GetParent() == &parent || KSMoveProject(child, &parent);
}

/// The incident owns its files, so it gets a copy, in place of an entry for the same file.
template <class File>
bool GiveCopy(const File& file, KSIncident& incident, KSRecordBits part, KSTypedList<File>& files,
              bool (*isSameFile)(const File&, const File&))
{
    if (files.Contains(file))
        return true;
    auto copy = CopyOf(file);
    if (!App().FetchParts(incident, part))
        return false;
    for (File& present : files) {
        if (isSameFile(present, *copy))
            files.Remove(present);
    }
    files.Adopt(std::move(copy));
    KSMarkAndAnnounce(incident, part);
    return true;
}

bool GiveSource(KSSource& source, KSIncident& incident)
{
    return GiveCopy<KSSource>(source, incident, KSIncident::Part::Sources, incident.GetSources(),
                              [](const KSSource& a, const KSSource& b) { return a.Name == b.Name; });
}

bool GiveDocument(KSAttachedDocument& document, KSIncident& incident)
{
    const auto isSameFile = [](const KSAttachedDocument& a, const KSAttachedDocument& b) {
        return a.DocumentID == b.DocumentID && a.Name == b.Name;
    };
    return GiveCopy<KSAttachedDocument>(document, incident, KSIncident::Part::Documents,
                                        incident.GetDocuments(), isSameFile);
}

/// Empty when the two records are not of the classes that the rule is for.
using Linker = std::function<std::optional<bool>(KSRecord& target, KSRecord& dropped)>;

template <class Target, class Dropped>
Linker Calling(bool (*link)(Target&, Dropped&))
{
    return [link](KSRecord& target, KSRecord& dropped) -> std::optional<bool> {
        auto* first = dynamic_cast<Target*>(&target);
        auto* second = dynamic_cast<Dropped*>(&dropped);
        return first && second ? std::optional(link(*first, *second)) : std::nullopt;
    };
}

template <class Target, class Dropped>
Linker Reversed(bool (*link)(Dropped&, Target&))
{
    return [linker = Calling(link)](KSRecord& target, KSRecord& dropped) { return linker(dropped, target); };
}

struct Rule {
    KSClipboardFormat target;
    KSClipboardFormat dropped;
    Qt::DropAction effect;
    Linker link;
};

const std::vector<Rule>& Rules()
{
    using namespace KSFormat;
    static const std::vector<Rule> rules{
        {Account, Contact, Qt::LinkAction, Calling(LinkContactToAccount)},
        {Account, Project, Qt::LinkAction, Reversed(MoveToAccount)},
        {Contact, Account, Qt::LinkAction, Reversed(LinkContactToAccount)},
        {Contact, Incident, Qt::LinkAction, Reversed(LinkContactToIncident)},
        {Incident, Contact, Qt::LinkAction, Calling(LinkContactToIncident)},
        {Incident, Incident, Qt::LinkAction, Calling(RelateIncidents)},
        {Incident, Project, Qt::LinkAction, Calling(JoinProject)},
        {Project, Account, Qt::MoveAction, Calling(MoveToAccount)},
        {Project, Incident, Qt::MoveAction, Calling(TakeIncident)},
        {Project, Project, Qt::MoveAction, Calling(TakeChild)},
        {Document, Incident, Qt::LinkAction, Calling(GiveDocument)},
        {Source, Incident, Qt::LinkAction, Calling(GiveSource)},
        {User, Account, Qt::LinkAction},
        {User, Contact, Qt::LinkAction},
        {User, Incident, Qt::LinkAction},
    };
    return rules;
}

} // namespace

Qt::DropAction KSDropEffect(KSClipboardFormat target, KSClipboardFormat dropped)
{
    const auto rule = std::ranges::find_if(
        Rules(), [&](const Rule& rule) { return rule.target == target && rule.dropped == dropped; });
    return rule == Rules().end() ? Qt::IgnoreAction : rule->effect;
}

bool KSDropRecord(KSRecord& target, KSRecord& dropped)
{
    for (const Rule& rule : Rules()) {
        if (const auto done = rule.link ? rule.link(target, dropped) : std::nullopt)
            return *done;
    }
    return true;
}
