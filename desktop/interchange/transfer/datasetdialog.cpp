#include "desktop/interchange/transfer/datasetdialog.h"

#include "desktop/interchange/transfer/datasets.h"
#include "platform/ui/controls.h"

#include <QComboBox>

KSDatasetDialog::KSDatasetDialog(ui::Text caption, KSTranslateOptions& options, QWidget* parent)
    : Dialog("datasetDialog", caption, parent), m_options(options), m_datasets(ui::ComboBox("dataset"))
{
    m_datasets->setMinimumContentsLength(24);
    SetContent(ui::Form{{"&Dataset:", m_datasets}});
}

void KSDatasetDialog::AddDataset(KSDataTable table)
{
    AddDataset(KSDatasetOf(table).icon, KSDatasetOf(table).plural, table);
}

void KSDatasetDialog::AddDataset(const ui::Icon& icon, ui::Text name, KSDataTable number)
{
    m_datasets->addItem(icon.ToQt(), name, static_cast<int>(number));
    if (number == m_options.Table)
        m_datasets->setCurrentIndex(m_datasets->count() - 1);
}

void KSDatasetDialog::accept()
{
    m_options.Table = static_cast<KSDataTable>(m_datasets->currentData().toInt());
    Dialog::accept();
}

KSDatasetChoiceDialog::KSDatasetChoiceDialog(ui::Text caption, KSTranslateOptions& options, QWidget* parent)
    : KSDatasetDialog(caption, options, parent)
{
    using enum KSDataTable;
    for (const KSDataTable table : {Account, Contact, Incident, Project})
        AddDataset(table);
}
