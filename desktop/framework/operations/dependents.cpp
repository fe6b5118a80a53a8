#include "desktop/framework/operations/dependents.h"

#include "desktop/framework/app/activity.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/dialogs/replaceuserdialog.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/operations/placement.h"
#include "desktop/framework/operations/questions.h"
#include "engine/kordata.h"
#include "platform/core/text.h"
#include "records/contact.h"
#include "records/imported.h"
#include "records/incident.h"
#include "records/project.h"
#include "records/relation.h"
#include "records/user.h"
#include "records/util/paths.h"

#include <algorithm>

KSVerdict KSStoreProjectFirst(KSProject* project, const KSRecord& dependent)
{
    if (!project ||
        (project->IsStored() && !(project->GetState() & (RecordBit::RowAndKey | KSProject::Part::Versions))))
        return KSVerdict::Proceed;
    const ui::Text question =
        dependent.IsStored() ? OperationTexts::UpdateProjectFirst : OperationTexts::Project.askRefresh;
    if (!KSOfferToStore(*project, question(project->GetName())))
        return KSVerdict::Stop;
    // Stored now, the dependent would name a project that the database does not have, or not by that name.
    const bool nameStored = project->IsStored() && !(project->GetState() & RecordBit::Key);
    return nameStored ? KSVerdict::Proceed : KSVerdict::Skip;
}

bool KSStoreImportedValue(int kind, const std::string& name)
{
    KSParameter* value = App().Cache().Configuration.GetParameters(kind)->FindByName(name);
    if (!value || value->IsStored() || !(value->GetState() & RecordBit::Imported))
        return true;
    // Somebody else may have added it since the list was read.
    int result = KEFetchParameter(value, nullptr, kind, nullptr, KEFlag::Row | KEFlag::Refresh);
    if (result == KEResult::NotFound)
        result = KEInsertParameter(value, kind, KEFlag::Row);
    return result == KEResult::NoRight || DisplayErrorMessage(result);
}

KSVerdict KSStoreContactsFirst(const KSContactList& contacts, const std::function<void(KSContact&)>& detach)
{
    for (KSContact& contact : contacts) {
        if (contact.IsStored())
            continue;
        if (!KSOfferToStore(contact, OperationTexts::Contact.askInsert(contact.FullName())))
            return KSVerdict::Stop;
        if (!contact.IsStored()) {
            detach(contact);
            App().Broadcast(
                {contact, KSUpdate::Inserted, KSContact::Part::Accounts | KSContact::Part::Incidents});
        }
    }
    return KSVerdict::Proceed;
}

KSVerdict KSStoreRelatedFirst(KSIncident& incident)
{
    KSIncidentList related;
    related.Append(incident.GetRelatedIncidents());
    for (KSIncident& other : related) {
        if (other.IncidentID != NullInt || !incident.RelationTo(other))
            continue;
        // The relation is lifted meanwhile, or two new incidents that refer to each other would wait for
        // ever.
        const std::string relationship = incident.RelationTo(other)->Type;
        incident.RemoveRelatedIncident(other);
        const bool goesOn = KSOfferToStore(other, OperationTexts::Incident.askInsert(other.Subject));
        if (!goesOn || other.IsStored())
            incident.AddRelatedIncident(other, relationship);
        KSMarkAndAnnounce(incident, KSIncident::Part::RelatedIncidents);
        if (!goesOn)
            return KSVerdict::Stop;
    }
    return KSVerdict::Proceed;
}

namespace {

/// The cached incidents that unsaved changes have taken out of the project, or with `tree` out of the project
/// and those below it, though the database, which the engine goes by, still has them there.
void CollectMovedOut(const KSProject& project, bool tree, KSRecordList& moved)
{
    const auto inside = [&](std::string_view path) {
        return tree ? IsPathWithin(path, project.KeyPath()) : core::EqualNoCase(path, project.KeyPath());
    };
    for (KSIncident& incident : App().Cache().Incidents) {
        const KSProject* now = incident.GetProject();
        if (!incident.IsStored() || !(incident.GetState() & RecordBit::RowAndKey) ||
            (now && (tree ? project.Contains(*now) : now == &project)))
            continue;
        KSIncident stored;
        stored.IncidentID = incident.IncidentID;
        if (KEFetchIncident(&stored, nullptr, nullptr, KEFlag::Row | KEFlag::Refresh) == KEResult::Ok &&
            inside(stored.ProjectName))
            moved.Add(incident);
    }
}

} // namespace

KSVerdict KSStoreMovedOutFirst(KSProject& project)
{
    if (!project.IsStored() || !(project.GetState() & RecordBit::Key) || project.SavedPath.empty() ||
        core::EqualNoCase(project.SavedPath, project.Name))
        return KSVerdict::Proceed;
    // The rename moves their rows and stamps them anew, after which their own changes could not be stored:
    // the rename waits for those that the user keeps back.
    KSRecordList movedOut;
    CollectMovedOut(project, true, movedOut);
    const auto store = [](KSRecord& incident) { return App().Modify(incident) && !KSNeedsStoring(incident); };
    return std::ranges::all_of(movedOut, store) ? KSVerdict::Proceed : KSVerdict::Stop;
}

KSVerdict KSDeleteProjectContents(KSProject& project)
{
    const KSBatch batch;
    // The engine deletes the incidents that are not cached, but would leave such projects without a parent.
    if (KSRecordList all; project.IsStored() && !App().FetchAll(KSEntity::Project, all, {}, KSFetch::Rows))
        return KSVerdict::Stop;
    // Their changes would be lost with the row without a question, and a later save would find no row.
    KSRecordList movedOut;
    if (project.IsStored())
        CollectMovedOut(project, false, movedOut);
    const auto erase = [](KSRecord& record) { return App().Delete(record); };
    if (!std::ranges::all_of(project.GetChildren(), erase) ||
        !std::ranges::all_of(project.GetIncidents(), erase) || !std::ranges::all_of(movedOut, erase))
        return KSVerdict::Stop;
    const auto deleted = [](const KSRecord& record) { return App().Batch().IsBuried(record); };
    return project.GetChildren().IsEmpty() && project.GetIncidents().IsEmpty() &&
                   std::ranges::all_of(movedOut, deleted)
               ? KSVerdict::Proceed
               : KSVerdict::Skip;
}

KSVerdict KSReplaceUser(KSUser& user)
{
    if (!user.IsStored())
        return KSVerdict::Proceed;
    KSReplaceUserDialog dialog(user, App().Cache().Users);
    if (!dialog.Run())
        return KSVerdict::Skip;
    const KSActivity activity(OperationTexts::User.deleting);
    const int result = KEReplaceUser(&user, dialog.Replacement(), 0, KEFlag::Row | KEFlag::Interactive);
    return DisplayErrorMessage(result) ? KSVerdict::Proceed : KSVerdict::Stop;
}

KSVerdict KSKeepAdministratorUnlocked(KSUser& user)
{
    if (!user.Administrator || !user.IsLocked())
        return KSVerdict::Proceed;
    ui::ShowError(OperationTexts::AdministratorLocked);
    return KSVerdict::Stop;
}
