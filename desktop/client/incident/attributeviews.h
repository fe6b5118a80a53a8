// The two pages that show an incident's classification and its people.
#pragma once

#include "desktop/client/forms/manageview.h"

class KSParameterComboBox;
class QLabel;
class QLineEdit;

/// The controls that both pages have; each lays them out in its own way.
class KMIncidentAttributesView : public KMIncidentView {
protected:
    explicit KMIncidentAttributesView(KMDocument& document);

    KSParameterComboBox* m_status;
    KSParameterComboBox* m_priority;
    KSParameterComboBox* m_severity;
    KSParameterComboBox* m_category;
    QComboBox* m_requested;
    QComboBox* m_assigned;
    QLineEdit* m_changedBy;
    QLabel* m_requestDate;
    QLabel* m_assignDate;
    QLabel* m_changeDate;

private:
    void Show(KSIncident& incident, KSUpdate code) override;
    void BindUser(QComboBox* box, const KSField& user, KSTime KSIncident::*date);
    void FillChoices();
    void ShowDates(const KSIncident& incident);
};

/// With the description, so that most work needs no other page.
struct KMIncidentGeneralView : KMIncidentAttributesView {
    explicit KMIncidentGeneralView(KMDocument& document);
};

struct KMIncidentPropertyView : KMIncidentAttributesView {
    explicit KMIncidentPropertyView(KMDocument& document);
};
