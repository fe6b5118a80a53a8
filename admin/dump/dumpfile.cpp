#include "admin/dump/dumpfile.h"

#include "admin/texts.h"
#include "desktop/errors/errordisplay.h"
#include "desktop/framework/dialogs/datasetprogressdialog.h"
#include "engine/results.h"
#include "platform/ui/messages.h"
#include "platform/ui/texts.h"

namespace {

using std::filesystem::path;

int RunWithProgress(KSDataSet& set, int (KSDataSet::*operation)(const path&), const path& file)
{
    const ui::WaitCursor wait;
    KSDataSetProgressDialog progress;
    set.Observer = &progress;
    const int result = (set.*operation)(file);
    set.Observer = nullptr;
    return result;
}

QString WhyNotLoaded(int result, const path& file)
{
    switch (result) {
    case DataSetResult::BadFile:
        return ConsoleTexts::NotADump(file.native());
    case DataSetResult::Damaged:
        return ConsoleTexts::DamagedDump(file.native());
    case DataSetResult::NoAdministrator:
        return ConsoleTexts::DumpLocksOut(file.native());
    default:
        return ui::ToQt(ErrorMessageText(result));
    }
}

} // namespace

bool KADumpFile::Save() const
{
    KSDataSet set;
    const int result = RunWithProgress(set, &KSDataSet::Save, m_path);
    if (result != KEResult::Ok)
        ui::ShowError(ConsoleTexts::DumpFailed(result == DataSetResult::BadFile
                                                   ? ui::Texts::CannotWrite(m_path.native())
                                                   : ui::ToQt(ErrorMessageText(result))));
    return result == KEResult::Ok;
}

bool KADumpFile::Load()
{
    KSDataSet set;
    const int result = RunWithProgress(set, &KSDataSet::Load, m_path);
    m_administratorId = set.Configuration.AdministratorID;
    if (result != KEResult::Ok)
        ui::ShowError(ConsoleTexts::LoadFailed(WhyNotLoaded(result, m_path)));
    return result == KEResult::Ok;
}
