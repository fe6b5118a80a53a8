#include "desktop/interchange/transfer/importlistwindow.h"

#include "desktop/framework/commands.h"
#include "desktop/framework/lists/entitylists.h"
#include "desktop/interchange/transfer/datasets.h"

KSImportListWindow::KSImportListWindow(KSEntity entity, const QString& title,
                                       std::unique_ptr<KSRecordList> records)
    : KSListWindow(KSMakeNodeList(entity), title)
{
    setObjectName("importWindow");
    setWindowIcon(KSDatasetOf(entity).icon.ToQt());
    SetHelpTopic("importexport");
    SetRecordList(std::move(records));
    List().setDragEnabled(false);

    // Reports read the data source, where these records are not yet.
    for (const ui::Command* command : {&Cmd::Print, &Cmd::PrintPreview})
        Disable(*command);
}
