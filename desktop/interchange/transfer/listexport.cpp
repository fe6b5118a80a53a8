#include "desktop/interchange/transfer/listexport.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/lists/nodewindows.h"
#include "desktop/interchange/transfer/datasets.h"
#include "platform/ui/controls.h"
#include "records/base/recordlist.h"

#include <QRadioButton>

namespace {

void ExportFrom(KSListWindow& window, KSEntity entity)
{
    using Choice = KSExportOptionsDialog::Choice;
    KSRecordList records;
    const bool isPart = window.CollectRecords(records);
    KSExportOptionsDialog dialog(entity, isPart ? Choice::Selected : Choice::All);
    if (!dialog.Run())
        return;
    if (dialog.GetChoice() == Choice::All) {
        records.DeleteAll();
        records.Append(*window.GetRecordList());
    }
    App().ExportRecords(entity, records);
}

} // namespace

void KSAddExportCommand(KSListWindow& window, KSEntity entity)
{
    window.Handle(Cmd::Export, [&window, entity] { ExportFrom(window, entity); }).When([&window] {
        return window.HasRecords();
    });
}

KSExportOptionsDialog::KSExportOptionsDialog(KSEntity entity, Choice choice, QWidget* parent)
    : Dialog("exportOptions", "Export Options", parent),
      m_selected(ui::RadioButton("selectedDocuments", "&Selected documents"))
{
    QRadioButton* all = ui::RadioButton("allDocuments", "&All documents");
    SetContent(ui::Group(KSDatasetOf(entity).plural, ui::Column{all, m_selected}));
    setMinimumWidth(fontMetrics().averageCharWidth() * 44);
    (choice == Choice::Selected ? m_selected : all)->setChecked(true);
}

KSExportOptionsDialog::Choice KSExportOptionsDialog::GetChoice() const
{
    return m_selected->isChecked() ? Choice::Selected : Choice::All;
}
