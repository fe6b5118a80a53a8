// A version of a project, with the incidents that were reported against it. The project owns it.
#pragma once

#include "records/lists.h"

class KSVersion : public KSNamedRecord {
public:
    static constexpr std::size_t NameLimit = 32;

    struct Field {
        static constexpr KSFieldMask VersionName = 0x1;
        static constexpr KSFieldMask ProjectName = 0x2;
        static constexpr KSFieldMask Description = 0x4;
    };

    KSKeyText VersionName{this};
    std::string ProjectName; ///< With VersionName, the key.
    std::string Description;

    KSProject* GetProject() const;

    // Incidents change on both sides, their VersionName included.
    const KSIncidentList& GetIncidents() const { return m_incidents; }
    void AddIncident(KSIncident& incident);
    int RemoveIncident(KSIncident& incident);
    void RemoveAllIncidents();

    /// Adds those of `incidents` that name this version.
    void LinkIncidents(const KSIncidentList& incidents);

    /// Links `incident` in the place of the one with the same id, and returns that one, or null.
    KSIncident* ReplaceIncident(KSIncident& incident);

    const KSKeyText& KeyName() const override { return VersionName; }
    const KSLayout& Layout() const override;
    bool IsSameKey(const KSRecord& other) const override;

    // Neither takes the version from its owner; KSProject::RemoveVersion does that.
    void RemoveAllLinks() override;
    void Unlink() override;

private:
    friend class KSIncident;
    friend class KSProject;

    KSRef<KSProject> m_project;
    KSIncidentList m_incidents;
};
