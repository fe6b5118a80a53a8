// The skeleton's way into the database.
//
// Each try works on a batch that only refers to the skeleton's records and owns whatever it adds, so a try
// that fails or is cancelled leaves nothing behind for the next.
#include "wizard/model/wizardmodel.h"

#include "engine/transaction.h"
#include "records/records.h"
#include "records/util/datetime.h"
#include "wizard/model/starters.h"

#include <algorithm>

namespace {

constexpr ui::Text ProjectExists = "The project '%1' already exists.\nDo you want to replace the project?";
constexpr ui::Text UserExists = "The user '%1' already exists.\nDo you want to replace the user?";

/// What ReplaceAll counts besides the records that it inserts: the tables that it empties.
constexpr std::size_t DeletingSteps = 10;

const KSUser& CurrentUser()
{
    KSUser* user = nullptr;
    KECurrentUser(&user);
    return *user;
}

/// Asks about each stored record that `generated` holds too. Yes leaves it in `stored`, to be deleted; No
/// takes it out of both. False for Cancel.
template <class List>
bool SettleClashes(List& stored, List& generated, ui::Text question, const KWWizardModel::Asker& ask)
{
    for (auto& record : stored) {
        auto* clash = generated.Find(record);
        const core::Answer answer = clash ? ask(question(record.KeyName())) : core::Answer::No;
        if (answer == core::Answer::Cancel)
            return false;
        if (answer == core::Answer::Yes)
            continue;
        if (clash)
            generated.Remove(*clash);
        stored.Remove(record);
    }
    return true;
}

/// The engine tests no rights inside a caller's transaction.
bool HasRight(const KSRecordList& records, KSRights right)
{
    return std::all_of(records.begin(), records.end(),
                       [&](KSRecord& record) { return CurrentUser().StampRights(record) & right; });
}

int InsertReplacing(KSDataSet& batch, const KSProjectList& projects, const KSUserList& users)
{
    if (!HasRight(projects, Right::Delete) || !HasRight(batch.Projects, Right::Insert) ||
        !HasRight(batch.Incidents, Right::Insert) || !HasRight(batch.Contacts, Right::Insert) ||
        (!batch.Users.IsEmpty() && !CurrentUser().Administrator))
        return KEResult::NoRight;

    return KEInTransaction([&] {
        for (KSProject& project : projects) {
            if (const int result = KEDeleteProject(&project, nullptr, KEFlag::All))
                return result;
        }
        for (KSUser& user : users) {
            if (const int result = KEDeleteUser(&user, nullptr, KEFlag::All))
                return result;
        }
        return batch.InsertAll();
    });
}

} // namespace

int KWWizardModel::Generate(const KWAuthor& author, const Asker& ask, KSDataSetObserver* progress)
{
    KESetAutoNotify(false);
    KSDataSet batch;
    batch.Observer = progress;
    batch.Projects.Append(m_skeleton.Projects);
    batch.Users.Append(m_skeleton.Users);

    // Whoever runs the wizard stays as they are, or they could not log on again.
    if (KSUser* self = batch.Users.Find(CurrentUser()))
        batch.Users.Remove(*self);

    if (Kind == KWModelKind::Example)
        return ReplaceDatabase(batch);

    Prepare(author, batch);
    KSProjectList storedProjects;
    KSUserList storedUsers;
    if (const int result = KEFetchProjects(&storedProjects, nullptr, nullptr, KEFlag::Row))
        return result;
    if (const int result = KEFetchUsers(&storedUsers, nullptr, nullptr, KEFlag::Row))
        return result;
    if (!SettleClashes(storedProjects, batch.Projects, ProjectExists, ask) ||
        !SettleClashes(storedUsers, batch.Users, UserExists, ask))
        return Cancelled;

    if (progress)
        progress->Begin(batch.GetCount());
    return InsertReplacing(batch, storedProjects, storedUsers);
}

void KWWizardModel::Prepare(const KWAuthor& author, KSDataSet& batch)
{
    batch.Options = DataSetOption::NewRecords;
    AddSampleContact(batch.Contacts);
    if (IncludeHints)
        AddStarterIncidents(batch.Incidents, ProjectName, InfoOf(Kind).name.View());

    for (KSProject& project : batch.Projects) {
        project.Lead = author.userId;
        if (project.GetVersions().IsEmpty())
            AddVersionOnce(project, VersionText);
    }
    for (KSIncident& incident : batch.Incidents) {
        incident.RequestID = incident.AssignID = incident.ChangeID = author.userId;
        incident.StartDate = incident.AssignDate = incident.ChangeDate = KSDateTime::Now();
        incident.Status = author.status;
        incident.Severity = author.severity;
        incident.Priority = author.priority;
        incident.Category = author.category;
    }
}

int KWWizardModel::ReplaceDatabase(KSDataSet& batch)
{
    batch.Configuration.CopyFrom(m_skeleton.Configuration);
    batch.Groups.Append(m_skeleton.Groups);
    batch.Contacts.Append(m_skeleton.Contacts);
    batch.Accounts.Append(m_skeleton.Accounts);
    batch.Incidents.Append(m_skeleton.Incidents);
    batch.Reports.Append(m_skeleton.Reports);

    batch.Configuration.AdministratorID = batch.Users.Adopt(CopyOf(CurrentUser())).UserID;

    // Without definitions nothing could be printed.
    if (batch.Reports.IsEmpty()) {
        if (const int result = KEFetchReports(&batch.Reports, nullptr, nullptr, KEFlag::Row))
            return result;
        batch.Reports.SetFlagsAll(RecordBit::NotStored);
    }

    if (batch.Observer)
        batch.Observer->Begin(DeletingSteps + batch.GetCount());
    return batch.ReplaceAll();
}
