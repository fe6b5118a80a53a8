// What the wizard's pages collect, the skeleton that is built from it, and the way into the database.
// It shows nothing: results are the libraries' codes, for the caller to display.
#pragma once

#include "engine/dataset/dataset.h"
#include "platform/core/message.h"
#include "services/logon/korlogin.h"
#include "wizard/model/components.h"
#include "wizard/model/kinds.h"

#include <functional>
#include <optional>

struct KWTemplateEntry {
    std::string title;
    std::filesystem::path file;
};

/// The one who has logged on, and the values that their new incidents start with.
struct KWAuthor {
    std::string userId;
    std::string status;
    std::string severity;
    std::string priority;
    std::string category;
};

class KWWizardModel {
public:
    /// What Generate returns when the user cancels one of its questions.
    static constexpr int Cancelled = KSLogonResult::Cancelled;

    /// Gives Yes, No or Cancel.
    using Asker = std::function<core::Answer(const QString& question)>;

    KWModelKind Kind = KWModelKind::Application;
    std::string ProjectName = "New Project";
    std::string VersionText = "v1.0";
    bool IncludeHints = true;

    std::string ClientName = "Client";
    std::string ServerName = "Server";
    std::string RulesName = "Rules";
    KWComponentMask GuiMask = AllComponents;
    KWComponentMask DatabaseMask = AllComponents;
    KWComponentMask SupportMask = AllComponents;

    std::string SourceDirectory;
    std::string SourceUserID;
    std::string SourcePassword;
    bool ImportUsers = false;

    std::filesystem::path ClassFile;

    std::vector<KWTemplateEntry> Templates;
    std::size_t ChosenTemplate = 0;

    /// Lists the templates that the profile names, and then the example that comes with Korvane.
    void Initialise();

    /// The file that Build reads for this kind, or null.
    const std::filesystem::path* FileToRead() const;

    /// Makes the skeleton anew; after a failure it holds what was made so far. For source control the
    /// caller has logged on, and this logs off. `busy` is called now and then.
    int Build(KSDataSetObserver* progress = nullptr, const std::function<void()>& busy = {});

    const KSDataSet& Skeleton() const { return m_skeleton; }
    void GetRootProjects(KSProjectList& roots) const;

    /// How many characters the model's `name` (ProjectName, ClientName, ServerName or RulesName) may have,
    /// so that with the other names as they are every project that an architecture model makes below it has
    /// a path that the Project column holds.
    std::size_t RoomFor(std::string KWWizardModel::*name) const;

    /// How many characters a new name of a project of the skeleton may have.
    std::size_t RoomForName(const KSProject& project) const;

    /// False when nothing is left of the name, or a sibling has it.
    bool RenameProject(KSProject& project, std::string_view name);

    /// Destroys the project with its descendants and their incidents.
    void RemoveProject(KSProject& project);

    bool NeedsAdministrator() const;

    /// Puts the skeleton into the database that the engine is logged on to, all or nothing. It asks about
    /// each project and user that exists already; the example takes the place of everything.
    int Generate(const KWAuthor& author, const Asker& ask, KSDataSetObserver* progress = nullptr);

    /// The name without the characters that a project's name cannot hold.
    static std::string CleanName(std::string_view name);

private:
    KSProject& AddProject(KSProject* parent, std::string_view name);
    void AddComponents(KSProject& parent, KWComponents components, KWComponentMask mask);
    int MirrorSourceControl(KSProject& root, const std::function<void()>& busy);
    int Mirror(KSProject& project, const KSSource& folder, const std::function<void()>& busy);
    int ReadClassFile(KSProject& root);
    int LoadExampleDataSet(KSDataSetObserver* progress);

    void Prepare(const KWAuthor& author, KSDataSet& batch);
    int ReplaceDatabase(KSDataSet& batch);

    KSDataSet m_skeleton;
};

/// Adds a version unless the project has one of that name.
void AddVersionOnce(KSProject& project, std::string_view name, std::string_view description = {});
