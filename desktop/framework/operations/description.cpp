#include "desktop/framework/operations/description.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/newrecords.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/operations/dependents.h"
#include "desktop/framework/operations/fieldtexts.h"
#include "desktop/framework/operations/projectpaths.h"
#include "desktop/framework/operations/relatedsets.h"
#include "engine/kordata.h"
#include "records/records.h"

#include <algorithm>
#include <stdexcept>

namespace {

namespace Texts = OperationTexts;

/// Makes a function of one record class take the KSRecord that it is known to be.
template <class Record>
auto As(auto function)
{
    return [function](auto& record, auto... arguments) {
        using Plain = std::remove_reference_t<decltype(record)>;
        return std::invoke(
            function, static_cast<std::conditional_t<std::is_const_v<Plain>, const Record, Record>&>(record),
            arguments...);
    };
}

template <class Record, class List>
void SetEngineCalls(KSEntityDescription& entity, int (*insert)(Record*, KEFlags),
                    int (*modify)(Record*, const char*, KEFlags), int (*erase)(Record*, const char*, KEFlags),
                    int (*fetch)(Record*, List*, const char*, KEFlags),
                    int (*fetchRows)(List*, List*, const char*, KEFlags))
{
    entity.insert = As<Record>([=](Record& record, KEFlags flags) { return insert(&record, flags); });
    entity.modify =
        As<Record>([=](Record& record, KEFlags flags) { return modify(&record, nullptr, flags); });
    entity.erase = As<Record>([=](Record& record, KEFlags flags) { return erase(&record, nullptr, flags); });
    entity.fetch =
        As<Record>([=](Record& record, KEFlags flags) { return fetch(&record, nullptr, nullptr, flags); });
    entity.fetchRows = [=](KSRecordList& list, const char* where) {
        List rows;
        const int result = fetchRows(&rows, nullptr, where, KEFlag::Row);
        list.TakeOverAll(rows);
        return result;
    };
}

/// The first of the required fields that is empty.
std::optional<KSMissingField> FirstMissing(std::string_view name,
                                           std::initializer_list<std::pair<bool, ui::Text>> fields)
{
    for (const auto& [isEmpty, detail] : fields) {
        if (isEmpty)
            return KSMissingField{detail, std::string(name)};
    }
    return std::nullopt;
}

std::string FirstOf(std::initializer_list<std::string_view> texts)
{
    const auto* found = std::ranges::find(texts, false, &std::string_view::empty);
    return found != texts.end() ? std::string(*found) : std::string();
}

KSEntityDescription DescribeAccounts()
{
    using R = KSAccount;
    KSEntityDescription entity{
        .entity = KSEntity::Account,
        .texts = Texts::Account,
        .sets = {{R::Part::Projects, KEAccountSet::Projects, As<R>(KSReadAccountProjects)},
                 {R::Part::Contacts, KEAccountSet::Contacts, As<R>(KSReadAccountContacts)}},
        .create = NewAccount,
        .name = As<R>([](const R& account) { return std::string(account.Code); }),
        .missing = As<R>([](const R& account) {
            return FirstMissing(FirstOf({account.Name, account.Code, account.UserID}),
                                {{account.Name.empty(), Texts::NeedsAccountName},
                                 {account.Code.empty(), Texts::NeedsAccountCode}});
        }),
        .fitted = {{&R::Name, FieldTexts::AccountName}},
        .beforeWrite = As<R>([](R& account) {
            return KSStoreContactsFirst(account.GetContacts(),
                                        [&](KSContact& contact) { account.RemoveContact(contact); });
        }),
        .linkOthers =
            [] {
                for (KSProject& project : App().Cache().Projects)
                    project.LinkAccount(App().Cache().Accounts);
            },
    };
    SetEngineCalls(entity, KEInsertAccount, KEModifyAccount, KEDeleteAccount, KEFetchAccount,
                   KEFetchAccounts);
    return entity;
}

KSEntityDescription DescribeContacts()
{
    using R = KSContact;
    const auto name = [](const R& contact) { return FirstOf({contact.FullName(), contact.ContactType}); };
    KSEntityDescription entity{
        .entity = KSEntity::Contact,
        .texts = Texts::Contact,
        .sets = {{R::Part::Accounts, KEContactSet::Accounts, As<R>(KSReadContactAccounts), false},
                 {R::Part::Incidents, KEContactSet::Incidents, As<R>(KSReadContactIncidents), false}},
        .create = NewContact,
        .name = As<R>(name),
        .missing = As<R>([name](const R& contact) {
            return FirstMissing(name(contact), {{contact.FirstName.empty(), Texts::NeedsFirstName},
                                                {contact.LastName.empty(), Texts::NeedsLastName},
                                                {contact.ContactType.empty(), Texts::NeedsContactType}});
        }),
        .fitted = {{&R::FirstName, FieldTexts::ContactFirstName},
                   {&R::LastName, FieldTexts::ContactLastName},
                   {&R::Title, FieldTexts::ContactTitle},
                   {&R::Address, FieldTexts::ContactAddress},
                   {&R::State, FieldTexts::ContactState},
                   {&R::City, FieldTexts::ContactCity},
                   {&R::Country, FieldTexts::ContactCountry},
                   {&R::Zip, FieldTexts::ContactZip},
                   {&R::Department, FieldTexts::ContactDepartment},
                   {&R::Company, FieldTexts::ContactCompany},
                   {&R::Email, FieldTexts::ContactEmail},
                   {&R::FaxNumber, FieldTexts::ContactFax},
                   {&R::Pager, FieldTexts::ContactPager},
                   {&R::PrimaryPhone, FieldTexts::ContactPrimaryPhone},
                   {&R::SecondaryPhone, FieldTexts::ContactSecondaryPhone}},
        .beforeWrite = As<R>([](R& contact) {
            return KSStoreImportedValue(ParameterKind::ContactType, contact.ContactType) ? KSVerdict::Proceed
                                                                                         : KSVerdict::Stop;
        }),
    };
    SetEngineCalls(entity, KEInsertContact, KEModifyContact, KEDeleteContact, KEFetchContact,
                   KEFetchContacts);
    return entity;
}

/// The engine writes history rows that the record does not hold.
int WithHistoryUnread(KSIncident& incident, int result)
{
    if (result == KEResult::Ok)
        incident.SetFlags(KSIncident::Part::History);
    return result;
}

int InsertIncident(KSIncident* incident, KEFlags flags)
{
    return WithHistoryUnread(*incident, KEInsertIncident(incident, flags | KEIncidentSet::History));
}

int ModifyIncident(KSIncident* incident, const char* selection, KEFlags flags)
{
    return WithHistoryUnread(*incident, KEModifyIncident(incident, selection, flags));
}

KSVerdict StoreWhatItNames(KSIncident& incident)
{
    const bool stored = KSStoreImportedValue(ParameterKind::Status, incident.Status) &&
                        KSStoreImportedValue(ParameterKind::Severity, incident.Severity) &&
                        KSStoreImportedValue(ParameterKind::Priority, incident.Priority) &&
                        KSStoreImportedValue(ParameterKind::Category, incident.Category);
    const auto detach = [&](KSContact& contact) { incident.RemoveContact(contact); };
    if (!stored || KSStoreContactsFirst(incident.GetContacts(), detach) != KSVerdict::Proceed ||
        KSStoreRelatedFirst(incident) != KSVerdict::Proceed)
        return KSVerdict::Stop;
    return KSStoreProjectFirst(incident.GetProject(), incident);
}

KSEntityDescription DescribeIncidents()
{
    using R = KSIncident;
    KSEntityDescription entity{
        .entity = KSEntity::Incident,
        .texts = Texts::Incident,
        .sets = {{R::Part::History, KEIncidentSet::History},
                 {R::Part::Documents, KEIncidentSet::Documents},
                 {R::Part::Sources, KEIncidentSet::Sources},
                 {R::Part::RelatedIncidents, KEIncidentSet::Incidents, As<R>(KSReadRelatedIncidents)},
                 {R::Part::Contacts, KEIncidentSet::Contacts, As<R>(KSReadIncidentContacts)}},
        .logs = R::Part::History,
        .create = NewIncident,
        .name = As<R>([](const R& incident) { return incident.Subject; }),
        .missing = As<R>([](const R& incident) {
            return FirstMissing(incident.Subject, {{incident.ProjectName.empty(), Texts::NeedsProject},
                                                   {incident.VersionName.empty(), Texts::NeedsVersion},
                                                   {incident.Subject.empty(), Texts::NeedsSubject}});
        }),
        .fitted = {{&R::Subject, FieldTexts::IncidentSubject},
                   {&R::IncidentName, FieldTexts::IncidentName, R::NameLimit}},
        .nameInRefresh = As<R>([](const R& incident) {
            return FirstOf({incident.IncidentName, std::to_string(std::int32_t(incident.IncidentID))});
        }),
        .beforeWrite = As<R>(StoreWhatItNames),
        .link = As<R>([](R& incident) { incident.LinkProject(App().Cache().Projects); }),
    };
    SetEngineCalls(entity, InsertIncident, ModifyIncident, KEDeleteIncident, KEFetchIncident,
                   KEFetchIncidents);
    return entity;
}

KSEntityDescription DescribeProjects()
{
    using R = KSProject;
    KSEntityDescription entity{
        .entity = KSEntity::Project,
        .texts = Texts::Project,
        .sets = {{R::Part::Versions, KEProjectSet::Versions},
                 {R::Part::Incidents, KEProjectSet::Incidents, As<R>(KSReadProjectIncidents)},
                 {R::Part::RelatedProjects, KEProjectSet::Projects, As<R>(KSReadRelatedProjects)},
                 {R::Part::Account, KEProjectSet::Account, As<R>(KSReadProjectAccount)}},
        .create = NewProject,
        .name = As<R>(&R::GetName),
        .missing = As<R>([](const R& project) {
            const bool versionsUnread =
                project.IsStored() && (project.GetFlags() & ~project.GetState() & R::Part::Versions);
            return FirstMissing(project.GetName(), {{project.GetName().empty(), Texts::NeedsProjectName},
                                                    {project.GetVersions().IsEmpty() && !versionsUnread,
                                                     Texts::NeedsProjectVersion}});
        }),
        .beforeWrite = As<R>([](R& project) {
            const KSVerdict verdict = KSStoreProjectFirst(project.GetParent(), project);
            return verdict == KSVerdict::Proceed ? KSStoreMovedOutFirst(project) : verdict;
        }),
        .beforeDelete = As<R>(KSDeleteProjectContents),
        .link = As<R>([](R& project) {
            project.LinkParent(App().Cache().Projects);
            project.LinkAccount(App().Cache().Accounts);
        }),
        .linkOthers =
            [] {
                const KSRecordCache& cache = App().Cache();
                for (KSProject& project : cache.Projects) {
                    project.LinkParent(cache.Projects);
                    // A refresh may have undone the rename of a project above it.
                    if (project.SavedPath == std::string_view(project.Name))
                        project.ClearState(RecordBit::Key);
                }
                for (KSIncident& incident : cache.Incidents)
                    incident.LinkProject(cache.Projects);
            },
    };
    SetEngineCalls(entity, KEInsertProject, KEModifyProject, KEDeleteProject, KEFetchProject,
                   KEFetchProjects);
    entity.modify = As<R>(KSWriteProject);
    return entity;
}

KSEntityDescription DescribeGroups()
{
    using R = KSGroup;
    KSEntityDescription entity{
        .entity = KSEntity::Group,
        .texts = Texts::Group,
        .create = NewGroup,
        .name = As<R>([](const R& group) { return std::string(group.GroupID); }),
        .missing = As<R>([](const R& group) {
            return FirstMissing({}, {{group.GroupID.empty(), Texts::NeedsGroupName}});
        }),
    };
    SetEngineCalls(entity, KEInsertGroup, KEModifyGroup, KEDeleteGroup, KEFetchGroup, KEFetchGroups);
    return entity;
}

KSEntityDescription DescribeUsers()
{
    using R = KSUser;
    KSEntityDescription entity{
        .entity = KSEntity::User,
        .texts = Texts::User,
        .sets = {{R::Part::Security, KEUserSet::Security, As<R>(KSReadUserSecurity)}},
        .create = NewUser,
        .name = As<R>([](const R& user) { return std::string(user.UserID); }),
        .missing = As<R>([](const R& user) {
            return FirstMissing({}, {{user.UserID.empty(), Texts::NeedsUserID}});
        }),
        .isProtected = As<R>([](const R& user) { return user.Administrator; }),
        .beforeWrite = As<R>(KSKeepAdministratorUnlocked),
        .beforeDelete = As<R>(KSReplaceUser),
        .link = As<R>([](R& user) {
            const KSRecordCache& cache = App().Cache();
            // A list fetch leaves the mark out.
            user.Administrator = user.IsStored() && user.HasName(cache.Configuration.AdministratorID);
            user.GetSecurity().ResolveGroups(cache.Groups);
            user.GetSecurity().ResolveProjects(cache.Projects);
        }),
    };
    SetEngineCalls(entity, KEInsertUser, KEModifyUser, KEDeleteUser, KEFetchUser, KEFetchUsers);
    return entity;
}

KSEntityDescription DescribeReports()
{
    using R = KSReport;
    KSEntityDescription entity{
        .entity = KSEntity::Report,
        .texts = Texts::Report,
        .create = NewReport,
        .name = As<R>([](const R& report) { return report.Name; }),
        .missing = As<R>([](const R& report) {
            return FirstMissing(report.Name, {{report.Name.empty(), Texts::NeedsReportName},
                                              {report.FileName.empty(), Texts::NeedsReportFile}});
        }),
    };
    SetEngineCalls(entity, KEInsertReport, KEModifyReport, KEDeleteReport, KEFetchReport, KEFetchReports);
    return entity;
}

} // namespace

const KSEntityDescription& KSDescribe(KSEntity entity)
{
    static const KSEntityDescription descriptions[] = {
        DescribeAccounts(), DescribeContacts(), DescribeIncidents(), DescribeProjects(),
        DescribeGroups(),   DescribeUsers(),    DescribeReports()};
    const auto* found = std::ranges::find(descriptions, entity, &KSEntityDescription::entity);
    if (found == std::end(descriptions))
        throw std::invalid_argument("Records of this kind are stored with the record that holds them");
    return *found;
}

KSRecordBits KSEntityDescription::AllSets() const
{
    return PartsOf(KEFlag::Sets);
}

KSRecordBits KSEntityDescription::PartsOf(KEFlags mask) const
{
    KSRecordBits parts = mask & KEFlag::OwnRow ? RecordBit::Row : 0;
    for (const KSPartDescription& set : sets)
        parts |= mask & set.flag ? set.bit : 0;
    return parts;
}

KEFlags KSEntityDescription::FlagsToWrite(KSRecordBits parts) const
{
    KEFlags flags = (parts & RecordBit::Row ? KEFlag::Row : 0) | (parts & RecordBit::Key ? KEFlag::Whole : 0);
    for (const KSPartDescription& set : sets)
        flags |= set.written && (parts & set.bit) ? set.flag : 0;
    return flags;
}
