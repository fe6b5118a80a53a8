#include "desktop/framework/dialogs/possiblevaluesdialog.h"

#include "platform/ui/controls.h"

#include <QListWidget>

KSPossibleValuesDialog::KSPossibleValuesDialog(Choice choice, QWidget* parent)
    : Dialog("possibleValues", "Possible Values", parent), m_values(ui::Make<QListWidget>("values"))
{
    m_values->setSelectionMode(choice == Choice::Single ? QListWidget::SingleSelection
                                                        : QListWidget::ExtendedSelection);
    m_values->setUniformItemSizes(true);
    connect(m_values, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    SetContent(ui::Column{"&Values", ui::Grow(m_values)});
}

void KSPossibleValuesDialog::SetValues(const QStringList& values)
{
    QStringList all = values;
    for (int row = 0; row < m_values->count(); ++row)
        all += m_values->item(row)->text();
    all.sort(Qt::CaseInsensitive);
    m_values->clear();
    m_values->addItems(all);
}

int KSPossibleValuesDialog::exec()
{
    m_values->clearSelection();
    for (const QString& value : m_chosen) {
        const auto found = m_values->findItems(value, Qt::MatchFixedString);
        if (!found.isEmpty())
            m_values->setCurrentItem(found.first(), m_values->selectionMode() == QListWidget::SingleSelection
                                                        ? QItemSelectionModel::ClearAndSelect
                                                        : QItemSelectionModel::Select);
    }
    return Dialog::exec();
}

void KSPossibleValuesDialog::accept()
{
    m_chosen.clear();
    for (int row = 0; row < m_values->count(); ++row) {
        if (m_values->item(row)->isSelected())
            m_chosen += m_values->item(row)->text();
    }
    Dialog::accept();
}
