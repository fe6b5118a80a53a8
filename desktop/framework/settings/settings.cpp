#include "desktop/framework/settings/settings.h"

#include "desktop/framework/settings/passwordstore.h"
#include "platform/core/fileguard.h"
#include "platform/core/installation.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "platform/ui/messages.h"
#include "platform/ui/profile.h"

#include <QStringList>

namespace {

constexpr ui::Text UnreadableQueries = "These query files could not be read and were skipped:\n\n%1";

constexpr std::string_view ConfigurationKey = "ConfigurationID";
constexpr std::string_view ReportDirectoryKey = "ReportDirectory";
constexpr std::string_view ViewOptionsKey = "ViewOptions";
constexpr std::string_view WindowStatePrefix = ViewOptionsKey;
constexpr std::string_view StartupPrefix = "Startup#";
constexpr const char* DefaultDatasource = "Default";
constexpr int MissingNumber = -1;

/// Hands each plain key of a data source's section to `value` and each password to `password`.
void ForEachKey(auto& settings, auto value, auto password)
{
    value(ConfigurationKey, settings.ConfigurationID);
    value("Notify", settings.Notify);
    value("NotifyInterval", settings.NotifyInterval);
    value("MailUserID", settings.Mail.UserID);
    password("MailPassword", settings.Mail.Password);
    value("MailOptions", settings.Mail.Options);
    value("DocumentUserID", settings.Documents.UserID);
    password("DocumentPassword", settings.Documents.Password);
    value("DocumentDirectory", settings.Documents.Directory);
    value("DocumentWorkingDirectory", settings.Documents.WorkingDirectory);
    value("DocumentOptions", settings.Documents.Options);
    value("ReportUserID", settings.Reports.UserID);
    password("ReportPassword", settings.Reports.Password);
    value(ReportDirectoryKey, settings.Reports.Directory);
    value("SCCSUserID", settings.SourceControl.UserID);
    password("SCCSPassword", settings.SourceControl.Password);
    value("SCCSDirectory", settings.SourceControl.Directory);
    value("SCCSDatabase", settings.SourceControl.Database);
    value("SCCSWorkingDirectory", settings.SourceControl.WorkingDirectory);
    value("SCCSOptions", settings.SourceControl.Options);
    value("SQLDirectory", settings.QueryDirectory);
    value("DefProject", settings.DefProject);
    value("DefVersion", settings.DefVersion);
    value("DefStatus", settings.DefStatus);
    value("DefSeverity", settings.DefSeverity);
    value("DefPriority", settings.DefPriority);
    value("DefIncident", settings.DefIncident);
    value("DefContact", settings.DefContact);
    value("DefAccount", settings.DefAccount);
    value("DefUserID", settings.DefUserID);
    value("DefGroup", settings.DefGroup);
    value("DefPrompt", settings.Prompts);
}

void Read(const ui::Profile& profile, std::string_view key, int& number)
{
    number = profile.GetNumber(key, MissingNumber);
}

void Read(const ui::Profile& profile, std::string_view key, std::string& text)
{
    text = profile.GetText(key);
}

std::string Section(const std::string& name)
{
    return "Datasource." + name;
}

bool HasSection(const std::string& name)
{
    return ui::Profile(Section(name)).Has(ConfigurationKey);
}

std::string SectionOrDefault(const std::string& name)
{
    return Section(HasSection(name) ? name : DefaultDatasource);
}

// A list is kept under keys numbered from 0, and ends at the first gap.

std::string ListKey(std::string_view prefix, std::size_t index)
{
    return std::string(prefix) + std::to_string(index);
}

std::vector<std::string> ReadList(const ui::Profile& profile, std::string_view prefix)
{
    std::vector<std::string> values;
    for (std::string value; !(value = profile.GetText(ListKey(prefix, values.size()))).empty();)
        values.push_back(value);
    return values;
}

void WriteList(ui::Profile& profile, std::string_view prefix, const std::vector<std::string>& values)
{
    for (std::size_t index = 0; index < values.size(); ++index)
        profile.Set(ListKey(prefix, index), values[index]);
    for (std::size_t index = values.size(); profile.Has(ListKey(prefix, index)); ++index)
        profile.Remove(ListKey(prefix, index));
}

std::set<std::filesystem::path> QueryFilesIn(const std::filesystem::path& directory)
{
    std::set<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; entry != end;
         entry.increment(error)) {
        if (core::EqualNoCase(entry->path().extension().native(), KSQuery::Extension))
            files.insert(entry->path());
    }
    return files;
}

std::string WorkingDirectory(const char* name)
{
    std::string path = ui::Profile::DataFolder() / name;
    core::CreateDirectoryPath(path);
    return path;
}

/// The profile never names it, since it moves with the programs: from a build folder to an installation.
std::string ShippedReports()
{
    return core::DataDirectory() / "reports";
}

} // namespace

KSLastLogon KSSettings::ReadApplication(KSLogonRole role)
{
    SystemLogon = KSSystemLogon::Read();
    ViewOptions = ui::Profile(KSApplicationSection)
                      .GetNumber(ViewOptionsKey, KSViewOption::Saved | KSViewOption::Maximised);
    return KSLastLogon::Read(role);
}

bool KSSettings::WriteApplication(const KSLastLogon& last, KSLogonRole role) const
{
    SystemLogon.Write();
    ui::Profile(KSApplicationSection).Set(ViewOptionsKey, ViewOptions);
    return last.Write(role);
}

void KSSettings::CreateDefaultSection()
{
    if (HasSection(DefaultDatasource))
        return;
    KSSettings defaults;
    defaults.Documents.Directory = WorkingDirectory("attachments");
    defaults.Documents.WorkingDirectory = WorkingDirectory("documents");
    defaults.QueryDirectory = WorkingDirectory("filters");
    defaults.WriteDatasource(DefaultDatasource);
}

void KSSettings::ReadValues(const std::string& name)
{
    const ui::Profile profile(SectionOrDefault(name));
    ForEachKey(
        *this, [&](std::string_view key, auto& value) { Read(profile, key, value); }, [](auto&&...) {});
    if (Reports.Directory.empty())
        Reports.Directory = ShippedReports();
    if (DefProject.empty())
        DefProject = StandardProject;
    if (NotifyInterval < 1)
        NotifyInterval = StandardNotifyInterval;
}

void KSSettings::ReadDatasource(const std::string& name)
{
    ReadValues(name);
    const std::string section = SectionOrDefault(name);
    ForEachKey(
        *this, [](auto&&...) {},
        [&](std::string_view key, std::string& password) { password = ReadServicePassword(section, key); });

    ScanTemplates(name);
    ReadWindowStatesOf(section);
    if (!HasSection(name))
        WriteDatasource(name);
}

void KSSettings::WriteDatasource(const std::string& name) const
{
    const std::string section = Section(name);
    ui::Profile profile(section);
    ForEachKey(
        *this, [&](std::string_view key, const auto& value) { profile.Set(key, value); },
        [&](std::string_view key, const std::string& password) {
            WriteServicePassword(section, key, password);
        });
    if (Reports.Directory == ShippedReports())
        profile.Remove(ReportDirectoryKey);

    std::vector<std::string> startupTitles;
    for (const KSQueryPtr& query : Templates) {
        if (query->RunAtStartup && !query->Title.empty())
            startupTitles.push_back(query->Title);
    }
    WriteList(profile, StartupPrefix, startupTitles);
    WriteWindowStates(name);
}

void KSSettings::ReadWindowStates(const std::string& name)
{
    ReadWindowStatesOf(Section(name));
}

void KSSettings::ReadWindowStatesOf(const std::string& section)
{
    WindowStates.clear();
    for (const std::string& line : ReadList(ui::Profile(section), WindowStatePrefix)) {
        if (auto state = KSWindowStateFromText(line))
            WindowStates.push_back(std::move(*state));
    }
}

void KSSettings::WriteWindowStates(const std::string& name) const
{
    std::vector<std::string> lines;
    for (const KSWindowState& state : WindowStates)
        lines.push_back(KSWindowStateToText(state));
    ui::Profile profile(Section(name));
    profile.Set(ViewOptionsKey, ViewOptions);
    WriteList(profile, WindowStatePrefix, lines);
}

void KSSettings::ScanTemplates(const std::string& name)
{
    if (QueryDirectory.empty())
        return;

    KSQueryArray found;
    QStringList skipped;
    for (const auto& file : QueryFilesIn(QueryDirectory)) {
        const core::FileRefusal refusal = core::RefusalFor(file);
        auto query = std::make_shared<KSQuery>();
        if (refusal == core::FileRefusal::None && query->Load(file))
            found.Add(std::move(query));
        else if (m_unreadableQueries.insert(file).second)
            skipped << ui::ToQt(refusal == core::FileRefusal::None ? file.native()
                                                                   : core::RefusalText(refusal, file));
    }
    Templates = found;
    MarkStartupQueries(name);

    // A refusal is a sentence of its own, so every entry is set apart.
    if (!skipped.empty())
        ui::Warn(UnreadableQueries(skipped.join("\n\n")));
}

void KSSettings::MarkStartupQueries(const std::string& name)
{
    for (const std::string& title : ReadList(ui::Profile(SectionOrDefault(name)), StartupPrefix)) {
        if (const KSQueryPtr query = Templates.Find(title))
            query->RunAtStartup = true;
    }
}

void KSSettings::Apply(const KSSettings& edited)
{
    *this = edited;
    Prompts |= KSPrompt::OnMissingInfo;
    if (DefProject.empty())
        DefProject = StandardProject;
}
