// The page with the time that an incident was expected to take, and the time that it has taken.
#pragma once

#include "desktop/client/forms/manageview.h"

class QLabel;
class QLineEdit;

class KMIncidentTimelineView : public KMIncidentView {
public:
    explicit KMIncidentTimelineView(KMDocument& document);

private:
    QLineEdit* TimeEdit(const char* name, std::int32_t KSIncident::*field);
    void Show(KSIncident& incident, KSUpdate code) override;
    void SetModified(KSRecordBits parts) override;

    QLabel* m_ratio;
};
