#include "desktop/framework/reports/graphoptionsdialog.h"

#include "desktop/framework/icons.h"
#include "desktop/framework/reports/proposeddates.h"
#include "desktop/framework/reports/texts.h"
#include "desktop/framework/texts.h"
#include "platform/ui/controls.h"
#include "platform/ui/messages.h"
#include "records/util/datetime.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

QString MidnightOf(QDate date)
{
    return ui::ToQt(KSDateTime::FormatTime(KSDateTime::FromLocal(date.year(), date.month(), date.day())));
}

void Offer(QComboBox& box, const std::set<QDate>& dates, QDate chosen)
{
    box.setEditable(true);
    box.setInsertPolicy(QComboBox::NoInsert);
    box.setCompleter(nullptr);
    for (const QDate date : dates)
        box.addItem(MidnightOf(date));
    box.setCurrentIndex(box.findText(MidnightOf(chosen)));
    box.setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

QString FilterText(const KSResultSetBox& resultSet)
{
    if (const KSQueryPtr query = resultSet.Query())
        return KSPrintText::FilterQuery(query->Title);
    return resultSet.Choice() == KSResultSet::Selected ? KSPrintText::FilterSelected : KSPrintText::FilterAll;
}

} // namespace

KSGraphOptionsDialog::KSGraphOptionsDialog(const KSReportList& graphs, bool hasSelection, QWidget* parent)
    : Dialog("graphOptionsDialog", "Graph Options", parent),
      m_list(ui::Make<QListWidget>("graph")),
      m_description(ui::Label("description")),
      m_type(ui::ComboBox("type")),
      m_totals(ui::ComboBox("totals")),
      m_from(ui::ComboBox("from")),
      m_to(ui::ComboBox("to")),
      m_resultSet(new KSResultSetBox(Texts::Incidents, KSQueryKind::Incidents, hasSelection)),
      m_print(ui::Button("print", "&Print", [this] { Finish(false); })),
      m_preview(ui::Button("preview", "Pre&view", [this] { Finish(true); }))
{
    auto* listLabel = ui::Label("graphLabel", "&Graph:");
    listLabel->setBuddy(m_list);
    SetContent(
        ui::Column{
            listLabel,
            ui::Grow(m_list),
            m_description,
            ui::Form{{"&Type:", m_type, "&From:", m_from}, //
                     {"Tota&ls:", m_totals, "T&o:", m_to}},
            m_resultSet,
        },
        QDialogButtonBox::Cancel);
    ButtonBox().addButton(m_preview, QDialogButtonBox::ActionRole);
    ButtonBox().addButton(m_print, QDialogButtonBox::ActionRole);
    m_print->setDefault(true);
    SetHelpTopic("printing");

    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignTop);
    m_description->setMinimumHeight(2 * fontMetrics().lineSpacing());
    m_list->setSizeAdjustPolicy(QListWidget::AdjustToContents);
    m_list->setMinimumWidth(68 * fontMetrics().averageCharWidth());

    // In the order of ReportChart and ReportPeriod.
    m_type->addItems({"Bar - Side By Side", "Bar - Stacked", "Bar - Percent", "Bar - 3D ",
                      "Bar - Side By Side (3D)", "Bar - Stacked (3D)", "Bar - Percent (3D)", "Pie - Normal",
                      "Pie - Multiple", "Pie - Proportional", "Line", "Area"});
    m_type->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_type->setMaxVisibleItems(m_type->count());
    m_totals->addItems({"Daily", "Weekly", "Monthly", "Quarterly", "Yearly"});
    OfferDates();

    for (KSReport& graph : graphs) {
        m_graphs.emplace_back(&graph);
        new QListWidgetItem(Icons::Graph, ui::ToQt(graph.Name), m_list);
    }
    m_list->setCurrentRow(0);
    if (const KSReport* graph = Report()) {
        m_type->setCurrentIndex(graph->ChartType < m_type->count() ? graph->ChartType : 0);
        m_totals->setCurrentIndex(graph->Period < m_totals->count() ? graph->Period : 0);
    }
    ShowGraph();
    connect(m_list, &QListWidget::currentRowChanged, this, &KSGraphOptionsDialog::ShowGraph);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { Finish(false); });
}

KSReport* KSGraphOptionsDialog::Report() const
{
    const int row = m_list->currentRow();
    return row < 0 ? nullptr : m_graphs[row].Get();
}

void KSGraphOptionsDialog::OfferDates()
{
    const KSProposedDates dates(QDate::currentDate());
    Offer(*m_from, dates.starts, dates.firstStart);
    Offer(*m_to, dates.ends, dates.firstEnd);
}

void KSGraphOptionsDialog::ShowGraph()
{
    const KSReport* graph = Report();
    m_description->setText(graph ? ui::ToQt(graph->Description) : QString());
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_type, m_totals, m_from, m_to, m_print, m_preview})
        control->setEnabled(graph != nullptr);
}

std::optional<KSTime> KSGraphOptionsDialog::ReadDate(QComboBox& box)
{
    const KSTime time = KSDateTime::Parse(ui::FromQt(box.currentText()));
    if (time != NullTime)
        return time;
    ui::Warn(KSPrintText::BadDate(box.currentText()));
    box.setFocus();
    box.lineEdit()->selectAll();
    return std::nullopt;
}

void KSGraphOptionsDialog::Finish(bool preview)
{
    if (!m_resultSet->IsComplete())
        return;
    const auto from = ReadDate(*m_from);
    const auto to = from ? ReadDate(*m_to) : std::nullopt;
    KSReport* const graph = Report();
    if (!to || !graph)
        return;

    graph->Filter = ui::FromQt(FilterText(*m_resultSet));
    graph->ChartType = m_type->currentIndex();
    graph->Period = m_totals->currentIndex();
    graph->FromDate = *from;
    graph->ToDate = *to;
    m_wantsPreview = preview;
    accept();
}
