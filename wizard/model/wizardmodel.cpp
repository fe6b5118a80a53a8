// The model's start, and the changes that the user makes to the skeleton.
#include "wizard/model/wizardmodel.h"

#include "platform/core/installation.h"
#include "platform/core/text.h"
#include "platform/ui/profile.h"
#include "records/records.h"
#include "records/util/paths.h"

#include <algorithm>

void KWWizardModel::Initialise()
{
    const ui::Profile profile("Templates");
    const std::filesystem::path directory = profile.GetText("TemplateDirectory");
    for (std::string value;
         !(value = profile.GetText("Template#" + std::to_string(Templates.size()))).empty();) {
        const std::size_t split = value.find(';');
        Templates.push_back({value.substr(0, split), directory / value.substr(split + 1)});
    }
    Templates.push_back({"Larkspur Software", core::DataDirectory() / "examples" / "larkspur.example"});
}

void KWWizardModel::GetRootProjects(KSProjectList& roots) const
{
    for (KSProject& project : m_skeleton.Projects) {
        if (!project.GetParent())
            roots.Add(project);
    }
}

std::string KWWizardModel::CleanName(std::string_view name)
{
    std::string clean(name);
    std::erase_if(clean, [](char c) { return !KSProject::IsValidName({&c, 1}); });
    return std::string(core::Trim(clean));
}

std::size_t KWWizardModel::RoomFor(std::string KWWizardModel::*name) const
{
    // Stands for the name in a trial build; nobody types it, so its project is found again.
    constexpr std::string_view StandIn = "\uFFFF";
    std::size_t room = KSProject::PathLimit;
    for (const KWModelKind kind :
         {KWModelKind::Application, KWModelKind::ThreeTier, KWModelKind::TwoTier, KWModelKind::Utility}) {
        KWWizardModel trial;
        trial.Kind = kind;
        trial.ProjectName = ProjectName;
        trial.ClientName = ClientName;
        trial.ServerName = ServerName;
        trial.RulesName = RulesName;
        trial.*name = StandIn;
        trial.Build();
        for (const KSProject& project : trial.m_skeleton.Projects) {
            if (project.GetName() == StandIn)
                room = std::min(room, trial.RoomForName(project));
        }
    }
    return room;
}

std::size_t KWWizardModel::RoomForName(const KSProject& project) const
{
    return project.RoomForName(project.GetParentPath(), m_skeleton.Projects);
}

bool KWWizardModel::RenameProject(KSProject& project, std::string_view name)
{
    const std::string clean = CleanName(name);
    const KSProject* holder = m_skeleton.Projects.FindByName(project.GetParentPath() + PathSeparator + clean);
    if (clean.empty() || (holder && holder != &project))
        return false;
    const std::string oldPath = project.Name;
    project.SetName(clean);

    // History records are linked to no project.
    for (const KSIncident& incident : m_skeleton.Incidents) {
        for (KSIncident& snapshot : incident.GetHistoryRecords()) {
            if (IsPathWithin(snapshot.ProjectName, oldPath))
                snapshot.ProjectName.replace(0, oldPath.size(), project.Name);
        }
    }
    return true;
}

void KWWizardModel::RemoveProject(KSProject& project)
{
    for (KSProject& child : project.GetChildren())
        RemoveProject(child);
    for (KSIncident& incident : project.GetIncidents())
        m_skeleton.Incidents.Remove(incident);
    m_skeleton.Projects.Remove(project);
}

bool KWWizardModel::NeedsAdministrator() const
{
    return Kind == KWModelKind::Example || !m_skeleton.Users.IsEmpty() || !m_skeleton.Groups.IsEmpty();
}

void AddVersionOnce(KSProject& project, std::string_view name, std::string_view description)
{
    auto version = std::make_unique<KSVersion>();
    version->VersionName = core::LeftCharacters(name, KSVersion::NameLimit);
    version->Description = description;
    if (!project.GetVersions().FindByName(version->VersionName))
        project.AddVersion(std::move(version));
}
