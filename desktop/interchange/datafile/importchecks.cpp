#include "desktop/interchange/datafile/importchecks.h"

#include "records/imported.h"
#include "records/records.h"
#include "records/util/paths.h"

namespace {

constexpr const char* CreatedDescription = "Import";

/// Settles the references of one record, one after the other.
class Check {
public:
    Check(const KSTranslateOptions& options, const KSKnownRecords& known) : m_options(options), m_known(known)
    {
    }

    KSCheckResult Result() const { return m_result; }

    void CheckContact(KSContact& contact)
    {
        ResolveParameter(contact.ContactType, ParameterKind::ContactType, m_options.DefaultContactType);
    }

    void CheckIncident(KSIncident& incident)
    {
        ResolveParameter(incident.Status, ParameterKind::Status, m_options.DefaultStatus);
        ResolveParameter(incident.Severity, ParameterKind::Severity, m_options.DefaultSeverity);
        ResolveParameter(incident.Priority, ParameterKind::Priority, m_options.DefaultPriority);
        ResolveParameter(incident.Category, ParameterKind::Category, m_options.DefaultCategory);
        ResolveProject(incident);
        for (std::string* user : {&incident.RequestID, &incident.AssignID, &incident.ChangeID})
            ResolveUser(*user);
        for (KSTime* date : {&incident.StartDate, &incident.AssignDate, &incident.ChangeDate}) {
            if (UsesDefaults() && *date == NullTime)
                *date = m_options.DefaultDate;
        }
    }

    void CheckProject(KSProject& project)
    {
        ResolveUser(project.Lead);
        FillIfEmpty(project.AccountCode, m_options.DefaultAccount);
    }

private:
    bool UsesDefaults() const { return m_options.Recovery == KSRecovery::Default; }

    void FillIfEmpty(std::string& field, const std::string& fallback) const
    {
        if (UsesDefaults() && field.empty())
            field = fallback;
    }

    template <class Create>
    void Resolve(std::string& name, const KSRecordList& list, Create create)
    {
        if (name.empty() || list.FindByName(name))
            return;
        switch (m_options.Recovery) {
        case KSRecovery::Reject:
            m_result = KSCheckResult::Reject;
            break;
        case KSRecovery::Create:
            create();
            break;
        case KSRecovery::Fail:
            m_result = KSCheckResult::Stop;
            break;
        case KSRecovery::Default:
            name.clear();
            break;
        default:
            break;
        }
    }

    void ResolveParameter(std::string& name, int kind, const std::string& fallback)
    {
        KSParameterList& parameters = *m_known.configuration.GetParameters(kind);
        Resolve(name, parameters, [&] {
            KSParameter& parameter = parameters.AddNew();
            parameter.Name = name;
            parameter.Description = CreatedDescription;
            parameter.Weight = 1.0;
            parameter.SetState(RecordBit::Imported);
        });
        FillIfEmpty(name, fallback);
    }

    void ResolveUser(std::string& id)
    {
        Resolve(id, m_known.users, [&] {
            KSUser& user = m_known.newUser();
            user.UserID = id;
            // A name in a file must not become a logon with no password and every right.
            user.Lock();
        });
        FillIfEmpty(id, m_options.DefaultUser);
    }

    void ResolveProject(KSIncident& incident)
    {
        std::string& path = incident.ProjectName;
        const bool named = !path.empty();
        Resolve(path, m_known.projects, [&] {
            // Every project's path begins with a separator, so a name without one may be known after all.
            if (!path.starts_with(PathSeparator))
                path.insert(0, 1, PathSeparator);
            if (m_known.projects.FindByName(path))
                return;
            KSProject& project = m_known.newProject();
            project.SetPath(path);
            project.Description = CreatedDescription;
            project.LinkParent(m_known.projects);
        });
        if (!path.empty())
            return;
        if (named)
            incident.VersionName.clear();
        FillIfEmpty(path, m_options.DefaultProject);
        FillIfEmpty(incident.VersionName, m_options.DefaultVersion);
    }

    const KSTranslateOptions& m_options;
    const KSKnownRecords& m_known;
    KSCheckResult m_result = KSCheckResult::Accept;
};

} // namespace

KSCheckResult KSCheckImported(KSRecord& record, const KSTranslateOptions& options,
                              const KSKnownRecords& known)
{
    Check check(options, known);
    if (options.Table == KSDataTable::Contact)
        check.CheckContact(static_cast<KSContact&>(record));
    else if (options.Table == KSDataTable::Incident)
        check.CheckIncident(static_cast<KSIncident&>(record));
    else if (options.Table == KSDataTable::Project)
        check.CheckProject(static_cast<KSProject&>(record));
    return check.Result();
}
