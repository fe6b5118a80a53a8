// A project. Its name is its path in the hierarchy: /Billing/Reports is Reports below Billing.
//
// It owns its versions, and only refers to its parent, children, incidents, account and related projects.
// The path operations keep the copies of the path in its incidents, versions and descendants in step.
#pragma once

#include "records/customfields.h"
#include "records/lists.h"
#include "records/relation.h"
#include "records/version.h"

class KSProject : public KSWithCustomFields<KSNamedRecord> {
public:
    static constexpr std::size_t PathLimit = 255;
    static constexpr int WholeSubtree = -1;

    /// For Validate and Find.
    struct Field {
        static constexpr KSFieldMask Name = 0x1;
        static constexpr KSFieldMask Description = 0x2;
        static constexpr KSFieldMask AccountCode = 0x4;
        static constexpr KSFieldMask Lead = 0x8;
    };

    /// GetNullFields numbers them in its own way.
    struct NullField {
        static constexpr KSFieldMask Name = 0x1;
        static constexpr KSFieldMask Lead = 0x2;
        static constexpr KSFieldMask AccountCode = 0x4;
        static constexpr KSFieldMask Description = 0x8;
        static constexpr KSFieldMask Versions = 0x10;
    };

    struct Part {
        static constexpr KSRecordBits Versions = 0x2;
        static constexpr KSRecordBits Incidents = 0x4;
        static constexpr KSRecordBits RelatedProjects = 0x10;
        static constexpr KSRecordBits Users = 0x20;
        static constexpr KSRecordBits Account = 0x40;
    };

    ~KSProject() override;

    KSKeyText Name{this}; ///< The whole path. Once the project has links, change it through SetPath.
    std::string Description;
    std::string Lead;        ///< A user id.
    std::string AccountCode; ///< The stored form of the link to the account.

    /// The path that the project has in the database, which the engine keeps; Name differs until a rename is
    /// saved.
    std::string SavedPath;
    const std::string& KeyPath() const { return SavedPath.empty() ? Name : SavedPath; }

    /// Whether `name` may be one component of a path.
    static bool IsValidName(std::string_view name);

    void SetPath(std::string_view path);

    /// The last component of the path.
    std::string GetName() const;
    void SetName(std::string_view name);

    /// Empty for a top-level project.
    std::string GetParentPath() const;
    void SetParentPath(std::string_view parentPath);

    /// The characters that the longest path among `projects` below this one adds to this one's path.
    std::size_t DeepestTail(const KSProjectList& projects) const;

    /// How many characters a name of the project may have below `parentPath`, for its path and those of
    /// `projects` below it to stay within PathLimit.
    std::size_t RoomForName(std::string_view parentPath, const KSProjectList& projects) const;

    /// Whether the other path is this one or lies below it; with `direct`, whether it is that of a child.
    bool Contains(std::string_view path, bool direct = false) const;
    bool Contains(const KSProject& other, bool direct = false) const { return Contains(other.Name, direct); }

    KSProject* GetParent() const { return m_parent; }
    const KSProjectList& GetChildren() const { return m_children; }

    /// Moves `child`, with its path, below this project. False, and nothing moves, if it is this project or
    /// one of its ancestors.
    bool AddChild(KSProject& child);

    /// Moves the project, with its path, to the top level.
    void RemoveFromParent();

    // These leave every path as it is.
    int LinkParent(const KSProjectList& projects);
    void UnlinkParent();
    int UnlinkChild(KSProject& child);
    void UnlinkAllChildren();

    /// Adds to `selection` this project and its descendants, parents first, as far as `accept` (if given)
    /// takes them. A depth of 1 is the project alone. Returns whether the project itself was taken.
    bool SelectSubtree(const std::function<bool(const KSProject&)>& accept, KSProjectList& selection,
                       int depth = WholeSubtree);

    // Incidents change on both sides. Remove clears an incident's ProjectName and VersionName; to drop
    // links that will be built again, use UnlinkAllIncidents.
    const KSIncidentList& GetIncidents() const { return m_incidents; }
    void AddIncident(KSIncident& incident);
    void AddIncidents(const KSIncidentList& incidents);
    int RemoveIncident(KSIncident& incident);
    void RemoveAllIncidents();
    void UnlinkAllIncidents();

    /// Adds those of `incidents` that name this project, each with the version that it names.
    void LinkIncidents(const KSIncidentList& incidents);

    const KSVersionList& GetVersions() const { return m_versions; }

    /// With `recurse`, every descendant that has no version of that name gets a copy of its own.
    KSVersion& AddVersion(std::unique_ptr<KSVersion> version, bool recurse = false);

    /// Takes the versions over from the list that owns them.
    void AddVersions(const KSVersionList& versions, bool recurse = false);

    /// The version is destroyed unless the caller keeps the result. Its incidents keep their VersionName.
    std::unique_ptr<KSVersion> RemoveVersion(KSVersion& version);
    void RemoveAllVersions() { m_versions.DeleteAll(); }

    // Each links a record in the place of the one with the same key, and returns that one, or null.
    KSProject* ReplaceChild(KSProject& child);
    KSIncident* ReplaceIncident(KSIncident& incident);
    std::unique_ptr<KSVersion> ReplaceVersion(std::unique_ptr<KSVersion> version);

    // Set links both sides and copies the code; Clear undoes both; Unlink leaves the code.
    KSAccount* GetAccount() const;
    void SetAccount(KSAccount& account, bool recurse = false);
    void ClearAccount();
    void UnlinkAccount();
    int LinkAccount(const KSAccountList& accounts);

    // GetRelations()[i] describes GetRelatedProjects()[i]. Only this project's side changes.
    const KSProjectList& GetRelatedProjects() const { return m_relatedProjects; }
    const KSRelationList& GetRelations() const { return m_related.GetRelations(); }
    KSRelation* RelationTo(const KSProject& project) const { return m_related.RelationTo(project); }
    KSRelation& AddRelatedProject(KSProject& project, std::string_view type);
    void AddRelatedProjects(const KSProjectList& projects, const KSRelationList& relations);
    int RemoveRelatedProject(KSProject& project) { return m_related.Remove(project); }
    void RemoveAllRelatedProjects() { m_related.RemoveAll(); }

    /// With `recurse`, the flags go to every descendant.
    void SetFlags(KSRecordBits bits, bool recurse = false) override;
    void ClearFlags(KSRecordBits bits, bool recurse = false) override;

    /// RecordBit::Key with `recurse` marks everything that holds a copy of the path as changed.
    void SetState(KSRecordBits bits, bool recurse = false) override;

    const KSKeyText& KeyName() const override { return Name; }
    const KSLayout& Layout() const override;
    KSFieldMask GetNullFields() const override;
    void CopyFrom(const KSRecord& other) override;
    void Read(KSDelimitedIStream& in) override;
    void RemoveAllLinks() override;
    void Unlink() override;

private:
    friend class KSIncident;

    void SpreadPath();
    void AttachVersion(KSVersion& version, bool recurse);
    void WriteSubChunks(KSChunkStream& stream) override;
    void ReadSubChunk(KSChunkStream& stream, std::uint32_t tag) override;

    KSRef<KSProject> m_parent;
    KSRef<KSAccount> m_account;
    KSProjectList m_children;
    KSVersionList m_versions;
    KSIncidentList m_incidents;
    KSProjectList m_relatedProjects;
    KSRelatedSet m_related{m_relatedProjects};
};
