// KAApp's Import and Export: the groups, the users, or the whole data source.
#include "admin/app/consoleapp.h"

#include "admin/dump/dumpfile.h"
#include "admin/texts.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/icons.h"
#include "desktop/framework/texts.h"
#include "desktop/interchange/transfer/datasetdialog.h"
#include "platform/core/text.h"
#include "platform/ui/filechoice.h"
#include "platform/ui/messages.h"

namespace {

constexpr auto WholeDatasource = static_cast<KSDataTable>(1000);
constexpr const char* DumpExtension = ".dmp";
constexpr std::string_view DumpKind = "Dumps";

class KADatasetDialog : public KSDatasetDialog {
public:
    KADatasetDialog(ui::Text caption, KSTranslateOptions& options) : KSDatasetDialog(caption, options)
    {
        AddDataset(KSDataTable::Group);
        AddDataset(KSDataTable::User);
        AddDataset(Icons::Database, ConsoleTexts::WholeDatasource, WholeDatasource);
    }
};

} // namespace

bool KAApp::ChooseDataset(ui::Text caption)
{
    return KADatasetDialog(caption, TranslateOptions()).Run();
}

bool KAApp::ImportDataset(KSDataTable table)
{
    return table == WholeDatasource ? Load() : KSInterchangeApp::ImportDataset(table);
}

bool KAApp::ExportDataset(KSDataTable table)
{
    return table == WholeDatasource ? Dump() : KSInterchangeApp::ExportDataset(table);
}

bool KAApp::Dump()
{
    if (!CheckConnection())
        return false;
    // Load lists nothing but *.dmp.
    const auto file =
        ui::AskFileToWrite(DumpKind, ConsoleTexts::DumpCaption, ConsoleTexts::DumpFiles,
                           Session().Datasource() + DumpExtension, DumpExtension, ui::Extension::Always);
    if (!file)
        return true;
    if (!SaveAllModified() || !KADumpFile(*file).Save())
        return false;
    SetStatus(ConsoleTexts::Dumped(file->native()));
    return true;
}

bool KAApp::Load()
{
    if (!CheckConnection())
        return false;
    // Yes deletes everything, so Return says No.
    if (ui::ShowMessage(Texts::ReplacesAllData, ui::Severity::Error, ui::Buttons::YesNo, {},
                        ui::Answer::No) != ui::Answer::Yes)
        return true;
    const auto file = ui::AskFileToRead(DumpKind, ConsoleTexts::LoadCaption, ConsoleTexts::DumpFiles);
    if (!file)
        return true;
    KADumpFile dump(*file);
    if (!SaveAllModified() || !dump.Load())
        return false;

    // No record of the old contents may ever be stored into the new.
    DropRecords();
    if (!core::EqualNoCase(dump.AdministratorID(), Session().UserID())) {
        Logoff();
        ui::Inform(ConsoleTexts::OtherAdministrator(dump.AdministratorID()));
        return true;
    }
    if (!FetchLists())
        return false;
    SetStatus(ConsoleTexts::Loaded(file->native()));
    return true;
}
