#include "desktop/interchange/query/listprint.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/lists/nodelist.h"
#include "desktop/framework/lists/nodewindows.h"
#include "desktop/framework/reports/texts.h"
#include "desktop/interchange/transfer/datasets.h"
#include "platform/ui/controls.h"
#include "platform/ui/messages.h"
#include "records/report.h"

#include <QRadioButton>

namespace {

void PrintFrom(KSListWindow& window, KSEntity entity, const KSQueryPtr& windowQuery, bool preview)
{
    KSRecordList records;
    const bool isPart = window.CollectRecords(records);
    KSPrintOptionsDialog dialog(entity, window.List().HasSelection());
    const KSResultSet whole = windowQuery ? KSResultSet::Query : KSResultSet::All;
    dialog.ResultSet().SetChoice(isPart ? KSResultSet::Selected : whole, windowQuery);
    if (!dialog.Run())
        return;

    // A query chooses the rows itself, so only the records that were collected have changes to store first.
    if (dialog.ResultSet().Choice() == KSResultSet::All) {
        records.DeleteAll();
        records.Append(*window.GetRecordList());
    }
    // Reports number the entities as queries do.
    const KSReport probe(static_cast<std::int32_t>(KSQueryKindOf(entity)), dialog.Format());
    if (const KSReport* definition = App().Cache().Reports.Find(probe))
        App().Print(entity, records, definition, dialog.ResultSet().Query().get(), preview);
    else
        ui::ShowError(KSPrintText::DefinitionMissing);
}

} // namespace

void KSAddPrintCommands(KSListWindow& window, KSEntity entity, std::function<KSQueryPtr()> query)
{
    const auto handle = [&](const ui::Command& command, bool preview) {
        const auto print = [&window, entity, query, preview] {
            PrintFrom(window, entity, query ? query() : nullptr, preview);
        };
        window.Handle(command, print).When([&window] { return window.HasRecords(); });
    };
    handle(Cmd::Print, false);
    handle(Cmd::PrintPreview, true);
}

KSPrintOptionsDialog::KSPrintOptionsDialog(KSEntity entity, bool hasSelection, QWidget* parent)
    : Dialog("printOptions", "Print Options", parent),
      m_resultSet(new KSResultSetBox(KSDatasetOf(entity).plural, KSQueryKindOf(entity), hasSelection)),
      m_bulletList(ui::RadioButton("bulletList", "&Bullet List"))
{
    QRadioButton* verbose = ui::RadioButton("verbose", "&Verbose");
    SetContent(ui::Column{
        m_resultSet,
        ui::Group("Format", ui::Column{m_bulletList, verbose}),
    });
    SetHelpTopic("printing");
    setMinimumWidth(fontMetrics().averageCharWidth() * 72);
    verbose->setChecked(true);
}

void KSPrintOptionsDialog::accept()
{
    if (m_resultSet->IsComplete())
        Dialog::accept();
}

std::int32_t KSPrintOptionsDialog::Format() const
{
    return m_bulletList->isChecked() ? ReportFormat::BulletList : ReportFormat::Verbose;
}
