#include "desktop/client/incident/attributeviews.h"

#include "desktop/client/incident/parts.h"
#include "desktop/client/incident/texts.h"
#include "desktop/framework/dialogs/parametercombobox.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "records/configuration.h"
#include "records/incident.h"
#include "records/util/datetime.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

QString TimeText(KSTime time)
{
    return ui::ToQt(KSDateTime::FormatTime(time));
}

/// As wide as a time even while it is empty, so that nothing shifts when one appears.
QLabel* TimeLabel(const char* name)
{
    QLabel* label = ui::Label(name);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(TimeText(KSDateTime::Now()) + ' '));
    return label;
}

/// Lines of choices read badly when they stretch across a wide window: they grow only as far as is useful.
QWidget* AtMostAsWideAs(int characters, const ui::Item& content)
{
    auto* box = new QWidget;
    content.AttachWithoutMarginsTo(box);
    box->setMaximumWidth(box->fontMetrics().averageCharWidth() * characters);
    return box;
}

/// Down the classification first, then the people, as the eye reads the page.
void InTabOrder(std::initializer_list<QWidget*> controls)
{
    for (const auto* control = controls.begin(); control + 1 != controls.end(); ++control)
        QWidget::setTabOrder(control[0], control[1]);
}

constexpr int ChoicesWidth = 120;
/// Against the stretch beside them, which has a share of one: the choices take all the room they may.
constexpr int ChoicesShare = 100;

} // namespace

// Storing any part renews the time of the last change, so the page hears about all of them.
KMIncidentAttributesView::KMIncidentAttributesView(KMDocument& document)
    : KMIncidentView(document, KSUpdateHint::AllParts),
      m_status(ui::Make<KSParameterComboBox>("status")),
      m_priority(ui::Make<KSParameterComboBox>("priority")),
      m_severity(ui::Make<KSParameterComboBox>("severity")),
      m_category(ui::Make<KSParameterComboBox>("category")),
      m_requested(ui::ComboBox("requested")),
      m_assigned(ui::ComboBox("assigned")),
      m_changedBy(ui::ReadOnlyEdit("changedBy")),
      m_requestDate(TimeLabel("requestDate")),
      m_assignDate(TimeLabel("assignDate")),
      m_changeDate(TimeLabel("changeDate"))
{
    BindChoice(m_status, &KSIncident::Status, RowAndHistory);
    BindChoice(m_priority, &KSIncident::Priority, RowAndHistory);
    BindChoice(m_severity, &KSIncident::Severity, RowAndHistory);
    BindChoice(m_category, &KSIncident::Category, RowAndHistory);
    BindUser(m_requested, &KSIncident::RequestID, &KSIncident::StartDate);
    BindUser(m_assigned, &KSIncident::AssignID, &KSIncident::AssignDate);
}

void KMIncidentAttributesView::BindUser(QComboBox* box, const KSField& user, KSTime KSIncident::*date)
{
    BindChoice(box, user, RowAndHistory, [this, date] {
        GetRecord()->*date = KSDateTime::Now();
        ShowDates(*GetRecord());
    });
}

void KMIncidentAttributesView::Show(KSIncident& incident, KSUpdate code)
{
    if (code == KSUpdate::General || code == KSUpdate::Refresh)
        FillChoices();
    m_changedBy->setText(ui::ToQt(incident.ChangeID));
    ShowDates(incident);
}

void KMIncidentAttributesView::FillChoices()
{
    m_status->Fill(ParameterKind::Status);
    m_priority->Fill(ParameterKind::Priority);
    m_severity->Fill(ParameterKind::Severity);
    m_category->Fill(ParameterKind::Category);
    KSFillWithUsers(*m_requested);
    KSFillWithUsers(*m_assigned);
}

void KMIncidentAttributesView::ShowDates(const KSIncident& incident)
{
    m_requestDate->setText(TimeText(incident.StartDate));
    m_assignDate->setText(TimeText(incident.AssignDate));
    m_changeDate->setText(TimeText(incident.ChangeDate));
}

KMIncidentGeneralView::KMIncidentGeneralView(KMDocument& document) : KMIncidentAttributesView(document)
{
    QPlainTextEdit* description = ui::TextEdit("description");
    BindNote(description, &KSIncident::Description, IncidentTexts::Description);

    const ui::Form choices{
        {"S&tatus:", m_status, "&Requested:", ui::Row{ui::Grow(m_requested), m_requestDate}},
        {"Pr&iority:", m_priority, "Assi&gned:", ui::Row{ui::Grow(m_assigned), m_assignDate}},
        {"Severit&y:", m_severity, "Modified:", ui::Row{ui::Grow(m_changedBy), m_changeDate}},
        {"&Category:", m_category, ui::Stretch},
    };
    ui::Column{
        ui::Row{ui::Grow(AtMostAsWideAs(ChoicesWidth, choices), ChoicesShare), ui::Stretch},
        "Descripti&on:",
        ui::Grow(description),
    }
        .AttachTo(this);
    InTabOrder(
        {m_status, m_priority, m_severity, m_category, m_requested, m_assigned, m_changedBy, description});
    setFocusProxy(description);
}

KMIncidentPropertyView::KMIncidentPropertyView(KMDocument& document) : KMIncidentAttributesView(document)
{
    const ui::Column content{
        ui::Form{
            {"S&tatus:", m_status, "Severit&y:", m_severity},
            {"Pr&iority:", m_priority, "&Category:", m_category},
        },
        ui::Group("Users",
                  ui::Form{
                      {"&Requested:", m_requested, m_requestDate, ui::Stretch},
                      {"Assi&gned:", m_assigned, m_assignDate, ui::Stretch},
                      {"Modified:", m_changedBy, m_changeDate, ui::Stretch},
                  }),
    };
    ui::Column{
        ui::Row{ui::Grow(AtMostAsWideAs(ChoicesWidth, content), ChoicesShare), ui::Stretch},
        ui::Stretch,
    }
        .AttachTo(this);
    InTabOrder({m_status, m_priority, m_severity, m_category, m_requested, m_assigned, m_changedBy});
    setFocusProxy(m_status);
}
