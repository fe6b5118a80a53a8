#include "desktop/interchange/transfer/interchangeapp.h"

#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/settings/settings.h"
#include "desktop/interchange/query/querycommands.h"
#include "desktop/interchange/transfer/datasetdialog.h"
#include "desktop/interchange/transfer/datasets.h"
#include "desktop/interchange/transfer/importlistwindow.h"
#include "desktop/interchange/transfer/runs.h"
#include "desktop/interchange/transfer/texts.h"
#include "desktop/interchange/translator/translatesheet.h"
#include "platform/core/text.h"
#include "platform/ui/filechoice.h"
#include "platform/ui/messages.h"

#include <algorithm>

namespace {

namespace Texts = TransferTexts;

constexpr KSColumnIndex PasswordColumn = 1;
/// Imported files are often ones exported before, so both remember one folder.
constexpr std::string_view DataFileKind = "DataFiles";

/// The cache holds only what has been asked for, and an import would take the rest for unknown.
bool FetchRows(KSEntity entity)
{
    return !App().Session().IsLoggedOn() ||
           App().FetchAll(entity, App().Cache().List(entity), {}, KSFetch::Rows);
}

bool FetchReferences(KSEntity entity)
{
    return (entity != KSEntity::Incident || FetchRows(KSEntity::Project)) &&
           (entity != KSEntity::Project || FetchRows(KSEntity::Account));
}

/// The engine gives the passwords to the administrator only.
KSTranslateOptions WithoutSecrets(KSTranslateOptions options)
{
    const bool isAdministrator =
        core::EqualNoCase(App().Session().UserID(), App().Cache().Configuration.AdministratorID);
    if (options.Table != KSDataTable::User || isAdministrator ||
        !std::ranges::count(options.FieldOrder, PasswordColumn))
        return options;
    std::ranges::replace(options.FieldOrder, PasswordColumn, IgnoredColumn);
    ui::Inform(Texts::NoPasswords);
    return options;
}

} // namespace

KSInterchangeApp::KSInterchangeApp(KSWindowOwner program) : KSApp(program)
{
    QueryBuilder = KSRunQueryBuilder;
}

bool KSInterchangeApp::Import()
{
    return ChooseDataset(Texts::ImportDataset) && ImportDataset(m_options.Table);
}

bool KSInterchangeApp::Export()
{
    return ChooseDataset(Texts::ExportDataset) && ExportDataset(m_options.Table);
}

bool KSInterchangeApp::ChooseDataset(ui::Text caption)
{
    return KSDatasetChoiceDialog(caption, m_options).Run();
}

bool KSInterchangeApp::ImportDataset(KSDataTable table)
{
    const KSDatasetInfo& dataset = KSDatasetOf(table);
    auto imported = std::make_unique<KSRecordList>();
    if (!ImportRecords(dataset.entity, *imported))
        return false;

    const std::string& defined = Settings().ImportDefinition.Title;
    const QString title = defined.empty() ? QString(dataset.plural) : ui::ToQt(defined);
    CreateChildWindow(new KSImportListWindow(dataset.entity, title, std::move(imported)), {});
    return true;
}

bool KSInterchangeApp::ExportDataset(KSDataTable table)
{
    const KSEntity entity = KSDatasetOf(table).entity;
    return ExportRecords(entity, Cache().List(entity));
}

bool KSInterchangeApp::ImportRecords(KSEntity entity, KSRecordList& imported)
{
    const KSDatasetInfo& dataset = KSDatasetOf(entity);
    const QString caption = Texts::Importing(dataset.plural);
    m_options.Table = dataset.table;
    if (!FetchReferences(entity) || !KSTranslatePSheet(caption, m_options, KSDirection::Import).Run())
        return false;
    const auto file = ui::AskFileToRead(DataFileKind, caption, Texts::ImportFiles);
    return file && FetchRows(entity) && KSRunImport(*file, m_options, imported);
}

bool KSInterchangeApp::ExportRecords(KSEntity entity, const KSRecordList& records)
{
    if (entity == KSEntity::Report)
        return false;
    const KSDatasetInfo& dataset = KSDatasetOf(entity);
    const QString caption = Texts::Exporting(dataset.plural);
    m_options.Table = dataset.table;
    if (!KSTranslatePSheet(caption, m_options, KSDirection::Export).Run())
        return false;
    const auto file = ui::AskFileToWrite(DataFileKind, caption, Texts::ExportFiles, {}, "dat");
    return file && KSRunExport(*file, WithoutSecrets(m_options), records);
}
