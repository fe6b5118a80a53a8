#include "desktop/framework/app/newrecords.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/app/texts.h"
#include "desktop/framework/operations/description.h"
#include "desktop/framework/settings/settings.h"
#include "records/records.h"

namespace {

/// A version without a name could not be stored.
constexpr const char* FirstVersion = "1.0";

template <class Record>
Record& MarkedNew(Record& record)
{
    record.RestoreWords(RecordBit::NotStored, RecordBit::Untouched | RecordBit::Row);
    return record;
}

KSProject* DefaultProject()
{
    return App().Cache().Projects.FindByName(App().Settings().DefProject);
}

} // namespace

KSAccount& NewAccount()
{
    KSAccount& account = MarkedNew(App().Cache().Accounts.AddNew());
    account.UserID = App().Session().UserID();
    return account;
}

KSContact& NewContact()
{
    return MarkedNew(App().Cache().Contacts.AddNew());
}

KSIncident& NewIncident()
{
    const KSSettings& settings = App().Settings();
    KSIncident& incident = MarkedNew(App().Cache().Incidents.AddNew());
    incident.Status = settings.DefStatus;
    incident.Severity = settings.DefSeverity;
    incident.Priority = settings.DefPriority;
    incident.Category = settings.DefIncident;
    incident.RequestID = incident.ChangeID = incident.AssignID = App().Session().UserID();

    KSProject* project = DefaultProject();
    if (!project)
        project = App().Cache().Projects.GetAt(0);
    if (!project)
        return incident;
    incident.SetProject(*project);
    if (const KSVersionList& versions = project->GetVersions(); !versions.IsEmpty())
        incident.SetVersion(*versions.GetAt(versions.GetCount() - 1));
    if (!project->Lead.empty())
        incident.AssignID = project->Lead;
    return incident;
}

KSProject& NewProject()
{
    const KSSettings& settings = App().Settings();
    KSProjectList& projects = App().Cache().Projects;
    const QString name = AppTexts::NumberedName(settings.DefProject, projects.GetCount());
    KSProject* parent = DefaultProject();

    KSProject& project = MarkedNew(projects.AddNew());
    project.SetName(ui::FromQt(name));
    if (parent)
        parent->AddChild(project);
    else
        project.SetParentPath({});
    project.Lead = App().Session().UserID();
    AddFirstVersion(project);
    return project;
}

void AddFirstVersion(KSProject& project, std::string_view name)
{
    if (name.empty())
        name = App().Settings().DefVersion;
    MarkedNew(project.AddVersion(std::make_unique<KSVersion>())).VersionName =
        name.empty() ? FirstVersion : name;
    project.SetState(KSProject::Part::Versions);
}

KSGroup& NewGroup()
{
    return MarkedNew(App().Cache().Groups.AddNew());
}

KSUser& NewUser()
{
    return MarkedNew(App().Cache().Users.AddNew());
}

KSReport& NewReport()
{
    return MarkedNew(App().Cache().Reports.AddNew());
}

KSRecord& NewRecord(KSEntity entity)
{
    return KSDescribe(entity).create();
}
