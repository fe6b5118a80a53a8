#include "desktop/client/incident/timelineview.h"

#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "records/incident.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <charconv>

namespace {

/// Nine digits always fit the field.
constexpr const char* WholeNumber = "-?[0-9]{0,9}";

QString RatioText(std::int32_t actual, std::int32_t projected)
{
    if (actual == NullInt || projected == NullInt || projected == 0)
        return {};
    return QString::number(static_cast<double>(actual) / projected, 'f', 2);
}

} // namespace

KMIncidentTimelineView::KMIncidentTimelineView(KMDocument& document)
    : KMIncidentView(document), m_ratio(ui::Label("ratio"))
{
    QLineEdit* projected = TimeEdit("projected", &KSIncident::ProjectedTime);
    QLineEdit* actual = TimeEdit("actual", &KSIncident::ActualTime);
    m_ratio->setMinimumHeight(actual->sizeHint().height());
    ui::Column{
        ui::Row{
            ui::Form{
                {"Pro&jected Time:", projected},
                {"A&ctual Time:", actual},
                {"% Complete:", m_ratio},
            },
            ui::Stretch,
        },
        ui::Stretch,
    }
        .AttachTo(this);
    setFocusProxy(projected);
}

QLineEdit* KMIncidentTimelineView::TimeEdit(const char* name, std::int32_t KSIncident::*field)
{
    const auto read = [field](const KSRecord& record) {
        const std::int32_t time = static_cast<const KSIncident&>(record).*field;
        return time == NullInt ? std::string() : std::to_string(time);
    };
    const auto write = [field](KSRecord& record, const std::string& text) {
        std::int32_t time = NullInt;
        std::from_chars(text.data(), text.data() + text.size(), time);
        static_cast<KSIncident&>(record).*field = time;
        return true;
    };

    QLineEdit* edit = ui::LineEdit(name);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(WholeNumber), edit));
    Bind(edit, {.name = {}, .limit = LongTextLimit, .read = read, .write = write, .writesAtOnce = true});
    return edit;
}

void KMIncidentTimelineView::Show(KSIncident& incident, KSUpdate)
{
    m_ratio->setText(RatioText(incident.ActualTime, incident.ProjectedTime));
}

void KMIncidentTimelineView::SetModified(KSRecordBits parts)
{
    KMIncidentView::SetModified(parts | KSIncident::Part::History);
    if (KSIncident* incident = GetRecord())
        Show(*incident, KSUpdate::Modified);
}
