#include "wizard/pages/optionspages.h"

#include "platform/ui/controls.h"

#include <QLabel>
#include <QListWidget>

KWModelOptionsPage::KWModelOptionsPage(KWWizardModel& model, const QString& caption,
                                       const QString& explanation)
    : KWWizardPage("optionsPage", model),
      m_options(ui::Make<QListWidget>("options")),
      m_description(ui::Label("description"))
{
    m_options->setMaximumHeight(fontMetrics().height() * 8);
    m_description->setWordWrap(true);
    SetContent(caption, explanation, ui::Column{m_options, m_description});
    connect(m_options, &QListWidget::currentRowChanged, this, &KWModelOptionsPage::OnSelection);
}

void KWModelOptionsPage::AddOption(KWModelKind kind, const QString& title)
{
    m_kinds.push_back(kind);
    m_options->addItem(title.isEmpty() ? QString(InfoOf(kind).name) : title);
    if (kind == m_model.Kind)
        m_options->setCurrentRow(m_options->count() - 1);
}

void KWModelOptionsPage::OnSelection(int row)
{
    if (row < 0)
        return;
    m_model.Kind = m_kinds[static_cast<std::size_t>(row)];
    m_description->setText(InfoOf(m_model.Kind).description);
    emit KindChanged();
}

bool KWModelOptionsPage::Accept()
{
    m_options->setFocus();
    return !m_options->selectedItems().isEmpty();
}

KWSourceControlOptionsPage::KWSourceControlOptionsPage(KWWizardModel& model)
    : KWModelOptionsPage(model, "SCCS options:", "Choose the system that holds your source code.")
{
    AddOption(KWModelKind::SourceControl);
}

KWArchitectureOptionsPage::KWArchitectureOptionsPage(KWWizardModel& model)
    : KWModelOptionsPage(model,
                         "Architecture options:", "Choose the model that comes closest to your product.")
{
    using enum KWModelKind;
    for (const KWModelKind kind : {Application, ThreeTier, TwoTier, Utility})
        AddOption(kind);
}

KWExampleOptionsPage::KWExampleOptionsPage(KWWizardModel& model)
    : KWModelOptionsPage(model,
                         "Example options:", "An example takes the place of everything in the data source.")
{
    for (const KWTemplateEntry& entry : model.Templates)
        AddOption(KWModelKind::Example, ui::ToQt(entry.title));
    m_options->setCurrentRow(static_cast<int>(model.ChosenTemplate));
}

void KWExampleOptionsPage::Save()
{
    m_model.ChosenTemplate = static_cast<std::size_t>(std::max(m_options->currentRow(), 0));
}
