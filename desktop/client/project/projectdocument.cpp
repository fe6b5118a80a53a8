#include "desktop/client/project/projectdocument.h"

#include "desktop/client/app/fetchall.h"
#include "desktop/client/forms/textpage.h"
#include "desktop/client/project/projectviews.h"
#include "desktop/client/project/projectwindow.h"
#include "desktop/client/project/texts.h"
#include "desktop/client/project/versiondialog.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/lists/entitylists.h"
#include "desktop/framework/operations/placement.h"
#include "desktop/framework/operations/projectpaths.h"
#include "desktop/framework/texts.h"
#include "platform/ui/documentmanager.h"
#include "records/account.h"
#include "records/incident.h"
#include "records/util/paths.h"

namespace {

using Part = KSProject::Part;

KSNodeList* ForOnePick(KSNodeList* list)
{
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

void GiveVersion(KSProject& project, const std::string& name)
{
    auto version = std::make_unique<KSVersion>();
    version->VersionName = name;
    project.AddVersion(std::move(version));
}

void TakeVersion(KSProject& project, const std::string& name)
{
    if (KSVersion* version = project.GetVersions().FindByName(name))
        project.RemoveVersion(*version);
}

} // namespace

KMProjectDocument::KMProjectDocument() : KMDocument(KSEntity::Project)
{
    AddPage(Cmd::ProjectVersionsPage, KEProjectSet::Versions,
            [this] { return new KMProjectVersionView(*this); });
    AddPage(Cmd::ProjectAccountPage, KEProjectSet::Account,
            [this] { return new KMProjectAccountView(*this); });
    AddPage(Cmd::ProjectDescriptionPage, KEFlag::Row,
            [this] { return new KMTextPage(*this, &KSProject::Description, ProjectTexts::Description); });
    AddPage(Cmd::ProjectProjectsPage, KEProjectSet::Projects,
            [this] { return new KMProjectProjectsView(*this); });
    AddPage(Cmd::ProjectIncidentsPage, KEProjectSet::Incidents,
            [this] { return new KMProjectIncidentsView(*this); });

    HandleOnPage(Cmd::AttachAccount, Cmd::ProjectAccountPage, [this] { AttachAccount(); });
    HandleOnPage(Cmd::AttachProjects, Cmd::ProjectProjectsPage, [this] { AttachProjects(); });
    HandleOnPage(Cmd::AttachIncidents, Cmd::ProjectIncidentsPage, [this] { AttachIncidents(); });
    HandleOnPage(Cmd::NewVersion, Cmd::ProjectVersionsPage, [this] { NewVersion(); });
    Handle(Cmd::MoveProject, [this] { MoveProject(); });
}

ui::DocumentTemplate KMProjectDocument::MakeTemplate()
{
    return {
        .typeId = KSDocumentType(KSEntity::Project),
        .name = ProjectTexts::Project,
        .pluralName = Texts::Projects,
        .extension = ".krp",
        .icon = Icons::Project,
        .createDocument = [] { return std::make_unique<KMProjectDocument>(); },
        .createWindow =
            [](ui::Document& document) {
                return new KMProjectFormWindow(static_cast<KMProjectDocument&>(document));
            },
    };
}

KSProject& KMProjectDocument::Project() const
{
    return static_cast<KSProject&>(*GetRecord());
}

QString KMProjectDocument::MakeTitle(const KSRecord&) const
{
    return TitleOf(ProjectTexts::WindowTitle, Project().Name);
}

bool KMProjectDocument::UpdateRecord()
{
    KSProjectList heirs;
    CollectChangedOthers(Part::Versions, heirs);
    // After a No the project is still marked, and its heirs wait with it.
    return KMDocument::UpdateRecord() && (IsModified() || App().ModifyAll(KSEntity::Project, heirs));
}

KSProject* KMProjectDocument::PickProject(ui::Text caption, const KSRecordList& offered,
                                          const KSRecordList& excluded)
{
    KSProjectList picks;
    return Pick(caption, ForOnePick(new KSProjectNodeList), offered, excluded, picks) ? picks.GetAt(0)
                                                                                      : nullptr;
}

void KMProjectDocument::AttachAccount()
{
    if (!KMAskFetchAll(KSEntity::Account, true) || !FetchSet(Part::Account))
        return;
    KSAccountList withoutCode; // The code is all that a project stores of its account.
    for (KSAccount& account : App().Cache().Accounts) {
        if (account.Code.empty())
            withoutCode.Add(account);
    }
    KSAccountList picks;
    if (KSAccount* present = Project().GetAccount())
        picks.Add(*present);
    if (Pick(Texts::Accounts, ForOnePick(new KSAccountNodeList), App().Cache().Accounts, withoutCode, picks))
        KSPlaceProject(Project(), picks.GetAt(0));
}

void KMProjectDocument::DetachAccount()
{
    KSPlaceProject(Project(), nullptr);
}

const KMDocument::Relations KMProjectDocument::RelatedProjects{
    .part = Part::RelatedProjects,
    .of = [](KSRecord& record) -> const KSRecordList& {
        return static_cast<KSProject&>(record).GetRelatedProjects();
    },
    .add =
        [](KSRecord& record, KSRecord& other, const std::string& relationship) {
            static_cast<KSProject&>(record).AddRelatedProject(static_cast<KSProject&>(other), relationship);
        },
    .remove =
        [](KSRecord& record, KSRecord& other) {
            static_cast<KSProject&>(record).RemoveRelatedProject(static_cast<KSProject&>(other));
        },
};

void KMProjectDocument::AttachProjects()
{
    AttachRelated(Texts::Projects, RelatedProjects);
}

void KMProjectDocument::DetachProjects(const KSRecordList& projects)
{
    DetachRelated(projects, RelatedProjects);
}

void KMProjectDocument::AttachIncidents()
{
    KSIncidentList picks;
    if (!FetchSet(Part::Incidents | Part::Versions) ||
        !PickToAttach(KSEntity::Incident, Texts::Incidents, Project().GetIncidents(), picks))
        return;
    Project().ClearState(RecordBit::Untouched);
    const KSBatch batch;
    for (KSIncident& incident : picks)
        KSPlaceIncident(incident, Project(), incident.VersionName);
}

void KMProjectDocument::ChangeIncidentsProject(const KSRecordList& incidents)
{
    KSProjectList excluded;
    excluded.Add(Project());
    const KSRef<KSProject> target =
        PickProject(ProjectTexts::ChangeProjectTo, App().Cache().Projects, excluded);
    if (!target || !App().FetchParts(*target, Part::Versions) || !target)
        return;
    const KSBatch batch;
    for (KSRecord& incident : incidents)
        KSPlaceIncident(static_cast<KSIncident&>(incident), *target, {});
}

/// From the data source as well, since the cache may hold only some of them.
bool KMProjectDocument::FetchDescendants(KSProjectList& descendants)
{
    if (KSRecordList all;
        Project().IsStored() && !(App().FetchAll(KSEntity::Project, all, {}, KSFetch::Rows) && GetRecord()))
        return false;
    const KSProject& project = Project();
    for (KSProject& other : App().Cache().Projects) {
        // Those that were fetched after a rename come with the stored path.
        if (&other != &project && (project.Contains(other) || IsPathWithin(other.Name, project.SavedPath)))
            descendants.Add(other);
    }
    return FetchSet(descendants, Part::Versions);
}

void KMProjectDocument::NewVersion()
{
    if (!FetchSet(Part::Versions))
        return;
    KMProjectVersionDialog dialog(Project());
    KSProjectList descendants;
    if (!dialog.Run() || !GetRecord() || (dialog.IsRecursive() && !FetchDescendants(descendants)) ||
        !FetchSet(Part::Versions))
        return;

    const std::string name = dialog.VersionName();
    if (!Project().GetVersions().FindByName(name))
        GiveVersion(Project(), name);
    KSMarkAndAnnounce(Project(), Part::Versions);

    for (KSProject& descendant : descendants) {
        if (descendant.GetVersions().FindByName(name))
            descendants.Remove(descendant);
    }
    const auto handDown = [&name](KSRecord& heir) {
        GiveVersion(static_cast<KSProject&>(heir), name);
        return true;
    };
    ChangeOthers(descendants, Part::Versions, handDown,
                 [name](KSRecord& heir) { TakeVersion(static_cast<KSProject&>(heir), name); });
}

void KMProjectDocument::DeleteVersions(const KSRecordList& versions)
{
    // By name, since reading the set again replaces its records.
    std::vector<std::string> names;
    for (const KSRecord& version : versions)
        names.emplace_back(static_cast<const KSVersion&>(version).VersionName);
    if (!FetchSet(Part::Versions))
        return;
    for (const std::string& name : names)
        TakeVersion(Project(), name);
    KSMarkAndAnnounce(Project(), Part::Versions);
}

void KMProjectDocument::MoveProject()
{
    if (!SaveViews() || !GetRecord())
        return;
    KSProject root;
    root.Name = ProjectTexts::Root.View();
    KSProjectList offered;
    if (!Project().GetParentPath().empty())
        offered.Add(root);
    offered.Append(App().Cache().Projects);

    KSProjectList excluded;
    excluded.Add(Project());
    if (KSProject* parent = Project().GetParent())
        excluded.Add(*parent);
    if (KSProject* target = PickProject(ProjectTexts::MoveProjectTo, offered, excluded))
        KSMoveProject(Project(), target == &root ? nullptr : target);
}
