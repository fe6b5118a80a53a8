#include "admin/configuration/configurationsheet.h"

#include "admin/configuration/parameterdialogs.h"
#include "admin/texts.h"
#include "desktop/errors/errordisplay.h"
#include "engine/transaction.h"
#include "platform/ui/messages.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr double NewWeight = 1.0;
constexpr int DescriptionLines = 3;

constexpr std::pair<ui::Text, int> Pages[] = {
    {"Status", ParameterKind::Status},       {"Severity", ParameterKind::Severity},
    {"Priority", ParameterKind::Priority},   {"Category", ParameterKind::Category},
    {"Contact", ParameterKind::ContactType}, {"Related", ParameterKind::RelationType},
};

/// One transaction, so that nobody gives a record the parameter between the two steps.
int ReplaceAndDelete(KSParameter& removed, KSParameter& replacement, int kind)
{
    const ui::WaitCursor wait;
    return KEInTransaction([&] {
        if (const int result = KEReplaceParameter(&removed, &replacement, kind, 0, KEFlag::Row))
            return result;
        return KEDeleteParameter(&removed, kind, nullptr, KEFlag::Row);
    });
}

} // namespace

KAConfigurationPSheet::KAConfigurationPSheet(KSConfiguration& configuration, QWidget* parent)
    : Dialog("configurationSheet", ConsoleTexts::Configuration, parent)
{
    auto* pages = ui::Make<QTabWidget>("pages");
    pages->setUsesScrollButtons(false);
    for (const auto& [caption, kind] : Pages)
        pages->addTab(new KAConfigurationPage(caption, kind, *configuration.GetParameters(kind)), caption);
    SetContent(pages, QDialogButtonBox::Ok);
    OkButton()->setText(ConsoleTexts::Done);
    SetHelpTopic("configuration");
}

KAConfigurationPage::KAConfigurationPage(const QString& caption, int kind, KSParameterList& parameters)
    : m_caption(caption), m_kind(kind), m_parameters(parameters), m_names(ui::Make<QListWidget>("parameters"))
{
    for (const KSParameter& parameter : parameters)
        m_names->addItem(ui::ToQt(parameter.Name));
    m_names->setCurrentRow(0);
    // However long a description is, it scrolls within a few lines and never widens the sheet.
    m_description->setReadOnly(true);
    m_description->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_description->setFrameShape(QFrame::NoFrame);
    m_description->viewport()->setAutoFillBackground(false);
    m_description->document()->setDocumentMargin(0);
    m_description->setFixedHeight(fontMetrics().lineSpacing() * DescriptionLines);

    QLabel* label = ui::Label("label", "&Parameters:");
    label->setBuddy(m_names);
    ui::Column{
        label,
        ui::Grow(ui::Row{
            m_names, ui::Column{ui::Button("new", "&New...", [this] { OnNew(); }), m_delete, ui::Stretch}}),
        m_description,
    }
        .AttachTo(this);

    connect(m_names, &QListWidget::itemSelectionChanged, this, &KAConfigurationPage::ShowSelection);
    ShowSelection();
}

KSParameter* KAConfigurationPage::Selected() const
{
    const QList<QListWidgetItem*> items = m_names->selectedItems();
    return items.isEmpty() ? nullptr : m_parameters.FindByName(ui::FromQt(items.first()->text()));
}

void KAConfigurationPage::ShowSelection()
{
    const KSParameter* selected = Selected();
    m_description->setPlainText(selected ? ui::ToQt(selected->Description) : QString());
    m_delete->setEnabled(selected && m_parameters.GetCount() > 1);
}

void KAConfigurationPage::OnNew()
{
    auto parameter = std::make_unique<KSParameter>();
    parameter->Weight = NewWeight;
    if (!KAParameterDialog(m_caption, *parameter, m_parameters, this).Run() ||
        !DisplayErrorMessage(KEInsertParameter(parameter.get(), m_kind, KEFlag::Row)))
        return;
    m_names->addItem(ui::ToQt(m_parameters.Adopt(std::move(parameter)).Name));
    m_names->setCurrentRow(m_names->count() - 1);
}

void KAConfigurationPage::OnDelete()
{
    KSParameter& removed = *Selected();
    KAReplaceParameterDialog dialog(m_caption, removed, m_parameters, this);
    if (!dialog.Run() || !DisplayErrorMessage(ReplaceAndDelete(removed, *dialog.Replacement(), m_kind)))
        return;

    const int row = m_names->row(m_names->selectedItems().first());
    m_parameters.Remove(removed);
    delete m_names->takeItem(row);
    m_names->setCurrentRow(std::min(row, m_names->count() - 1), QItemSelectionModel::ClearAndSelect);
    ShowSelection();
}
