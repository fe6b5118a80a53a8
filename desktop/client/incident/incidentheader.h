// The pane above an incident's tabs: its project, version, number, track name and subject.
#pragma once

#include "desktop/client/forms/manageview.h"

class KMIncidentDocument;
class QLineEdit;

class KMIncidentHeader : public KMIncidentView {
public:
    explicit KMIncidentHeader(KMIncidentDocument& document);

    /// Also follows the projects and their versions.
    void OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint) override;

private:
    void Show(KSIncident& incident, KSUpdate code) override;
    void ChooseProject(const std::string& path);
    void ChooseVersion(const std::string& name);

    QComboBox* m_project;
    QComboBox* m_version;
    QLineEdit* m_number;
};
