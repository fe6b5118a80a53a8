// A user's security entries: for a project and all below it, the group whose rights the user has there.
#pragma once

#include "records/group.h"

class KSSecurity : public KSRecord {
public:
    KSSecurity();
    KSSecurity(std::string projectName, std::string groupId);
    ~KSSecurity() override;

    std::string ProjectName;
    std::string GroupID;

    // What the two names stand for, once resolved. An entry without its group grants nothing of its own.
    KSRef<KSGroup> Group;
    KSRef<KSProject> Project;

    /// The group's permissions, with those that Normalize passed down from the entries above.
    std::int32_t Permissions() const;

    bool MatchesGroup(const KSRecord& group) const { return group.HasName(GroupID); }
    bool MatchesProject(const KSRecord& project) const { return project.HasName(ProjectName); }

    const KSLayout& Layout() const override;
    bool IsSameKey(const KSRecord& other) const override;

private:
    friend class KSSecurityList;

    std::int32_t m_inherited = 0;
};

/// By project path, descending, so that the most specific entry for a path comes first.
class KSSecurityList : public KSTypedList<KSSecurity> {
public:
    /// When set, entries inherit nothing, and where none applies the user has no rights instead of all.
    bool Restricted = false;

    /// Entries that find no match keep what they have.
    void ResolveGroups(const KSGroupList& groups) const;
    void ResolveProjects(const KSProjectList& projects) const;

    /// Widens each entry by the entries that cover its path, and sorts. The groups do not change.
    void Normalize();

    /// From the first entry that applies. Any entry applies to an account or a contact; to an incident or a
    /// project, one that covers `projectPath`.
    KSRights RightsOn(KSGuarded entity, std::string_view projectPath = {}) const;

    /// On what only an administrator should change: users, groups, reports and the configuration.
    KSRights AdministrativeRights() const;

private:
    KSRights RightsWithoutEntry() const { return Restricted ? Right::None : Right::All; }
    int Compare(const KSRecord& a, const KSRecord& b) const override;
};
