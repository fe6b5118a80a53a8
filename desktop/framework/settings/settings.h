// Everything that the profile remembers for a desktop program: once for the program, and per data source.
#pragma once

#include "desktop/framework/settings/importexport.h"
#include "desktop/framework/settings/query.h"
#include "desktop/framework/settings/windowstate.h"
#include "services/logon/logonprofile.h"

#include <set>
#include <string>

/// The bits of KSSettings::Prompts.
namespace KSPrompt {
inline constexpr int OnClose = 0x1;
inline constexpr int OnDelete = 0x2;
inline constexpr int FetchDetail = 0x4; ///< No question: a fetch reads every part that is not in step.
inline constexpr int OnMissingInfo = 0x8;
inline constexpr int OnStore = 0x10; ///< Before an insert or a modify; set only while something closes.
inline constexpr int Any = ~0;       ///< For a question that has no setting of its own.
inline constexpr int Standard = OnClose | OnDelete | OnMissingInfo;
} // namespace KSPrompt

/// The bits of KSSettings::Notify.
namespace KSNotifyOption {
inline constexpr int Standard = 0x1;
inline constexpr int Beep = 0x08;
inline constexpr int Self = 0x10;
inline constexpr int Popup = 0x20;
inline constexpr int DropDuplicates = 0x40;
} // namespace KSNotifyOption

/// The bits of KSSettings::Mail.Options: what a message includes.
namespace KSMailOption {
inline constexpr int Everything = 0x1;
inline constexpr int Definition = 0x2;
inline constexpr int Attachments = 0x20;
inline constexpr int Contacts = 0x100;
} // namespace KSMailOption

/// The bits of KSSettings::ViewOptions.
namespace KSViewOption {
inline constexpr int Saved = 0x1;
inline constexpr int Maximised = 0x2;
} // namespace KSViewOption

/// How to reach one service. Each uses the fields that it needs.
struct KSMailSettings {
    bool operator==(const KSMailSettings&) const = default;

    std::string UserID{};
    std::string Password{};
    std::string Directory{};
    std::string WorkingDirectory{};
    std::string Database{};
    int Options = 0;
};

class KSSettings {
public:
    static constexpr int StandardNotifyInterval = 300;

    KSLastLogon ReadApplication(KSLogonRole role);

    /// False when the profile cannot be written.
    bool WriteApplication(const KSLastLogon& last, KSLogonRole role) const;

    /// Gives a profile that has none the section from which every new data source starts, with working
    /// directories that exist, so that everything works before anyone opens the preferences.
    static void CreateDefaultSection();

    /// Reads the saved queries and the window states too. A data source that is new to the profile gets a
    /// copy of the default section.
    void ReadDatasource(const std::string& name);
    void WriteDatasource(const std::string& name) const;

    /// Only the plain values, from the default section if need be. It writes nothing and opens no keyring.
    void ReadValues(const std::string& name);

    void ReadWindowStates(const std::string& name);
    void WriteWindowStates(const std::string& name) const;

    /// Replaces the saved queries by the files of the query directory, and marks those that run at start-up.
    /// A file that cannot be read is skipped, and named the first time.
    void ScanTemplates(const std::string& name);

    /// Marks the saved queries that the data source's section names as running at start-up.
    void MarkStartupQueries(const std::string& name);

    /// Takes everything over from the copy that the preferences have edited.
    void Apply(const KSSettings& edited);

    // The program's
    KSSystemLogon SystemLogon;
    int ViewOptions = KSViewOption::Maximised;

    // The data source's
    int ConfigurationID = -1;
    int Prompts = KSPrompt::Standard;
    int Notify = KSNotifyOption::Standard;
    int NotifyInterval = StandardNotifyInterval; ///< Seconds, at least 1.
    KSMailSettings Documents{.Options = 2};
    KSMailSettings Mail{.Options = 50};
    KSMailSettings Reports;
    KSMailSettings SourceControl{.Options = 1};
    std::string QueryDirectory;
    KSQueryArray Templates; ///< The saved queries.
    KSWindowStateArray WindowStates;

    // What new records start with
    std::string DefProject = StandardProject;
    std::string DefVersion;
    std::string DefStatus;
    std::string DefSeverity;
    std::string DefPriority;
    std::string DefIncident; ///< The category.
    std::string DefContact;
    std::string DefAccount;
    std::string DefUserID;
    std::string DefGroup;

    // For this run only
    std::string LastQueryTitle;
    std::string LastSearchText;
    KSImportExport ImportDefinition;
    KSImportExport ExportDefinition;

private:
    static constexpr const char* StandardProject = "Project";

    void ReadWindowStatesOf(const std::string& section);

    std::set<std::filesystem::path> m_unreadableQueries;
};
