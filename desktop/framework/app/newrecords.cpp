#include "desktop/framework/app/newrecords.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/app/texts.h"
#include "desktop/framework/operations/description.h"
#include "desktop/framework/settings/settings.h"
#include "platform/core/text.h"
#include "platform/ui/messages.h"
#include "records/records.h"
#include "records/util/paths.h"

#include <algorithm>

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

std::string PathBelow(const KSProject* parent)
{
    return (parent ? std::string(parent->Name) : std::string()) + PathSeparator;
}

/// For the name of a new project below the parent, or at the root.
std::size_t RoomBelow(const KSProject* parent)
{
    return KSProject::PathLimit - std::min(core::CountCharacters(PathBelow(parent)), KSProject::PathLimit);
}

/// The settings' name, which may be a path, with the number, cut where the number would not leave it room.
/// Where the number alone is too long, it loses its mark.
QString NumberedNameWithin(std::string_view base, std::size_t number, std::size_t room)
{
    if (base.find(PathSeparator) != base.npos)
        base = SplitAtLast(base).tail;
    const std::size_t numbering = core::CountCharacters(ui::FromQt(AppTexts::NumberedName("", number)));
    const std::string_view fitting = core::LeftCharacters(base, room - std::min(room, numbering));
    const QString name = AppTexts::NumberedName(std::string(fitting), number).trimmed();
    return core::CountCharacters(ui::FromQt(name)) <= room ? name : QString::number(number);
}

/// Numbered by the cached projects, unless a cached one holds that path already, be it only as the stored
/// path of a project that is being renamed: storing the new one would then fail.
QString FreeNumberedName(const KSProjectList& projects, const KSProject* parent)
{
    const std::string below = PathBelow(parent);
    const std::size_t room = RoomBelow(parent);
    for (std::size_t number = projects.GetCount();; ++number) {
        const QString name = NumberedNameWithin(App().Settings().DefProject, number, room);
        const std::string path = below + ui::FromQt(name);
        if (std::ranges::none_of(projects, [&path](const KSProject& project) {
                return project.HasName(path) || core::EqualNoCase(project.SavedPath, path);
            }))
            return name;
    }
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
    KSProjectList& projects = App().Cache().Projects;
    KSProject* parent = DefaultProject();
    const QString name = FreeNumberedName(projects, parent);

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

bool HasRoomForNewProject()
{
    const KSProject* parent = DefaultProject();
    if (RoomBelow(parent) > 0)
        return true;
    ui::ShowError(AppTexts::NoRoomForNewProject(std::string_view(parent->Name), KSProject::PathLimit));
    return false;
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
