#include "desktop/interchange/transfer/runs.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/newrecords.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/dialogs/progressdialog.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/operations/description.h"
#include "desktop/framework/operations/resolve.h"
#include "desktop/interchange/datafile/datafile.h"
#include "desktop/interchange/transfer/datasets.h"
#include "desktop/interchange/transfer/texts.h"
#include "engine/kordata.h"
#include "platform/ui/messages.h"
#include "platform/ui/texts.h"
#include "records/base/layout.h"
#include "records/imported.h"
#include "records/records.h"

#include <QStringList>

namespace {

namespace Texts = TransferTexts;

/// Runs `work` under a progress dialog, and hands it the function that moves the bar.
template <class Work>
auto WithProgress(ui::Text caption, ui::Text text, KSDataTable table, Work work)
{
    const ui::Text plural = KSDatasetOf(table).plural;
    KSProgressDialog dialog(text(plural));
    dialog.setWindowTitle(caption(plural));
    return work([&](std::size_t done, std::size_t total) { dialog.SetProgress(done, total); });
}

/// For a reference that an import creates: the record is to be stored with the others.
template <class Record>
Record& Announced(Record& record)
{
    record.ClearState(RecordBit::Untouched);
    App().Broadcast({record, KSUpdate::Created, RecordBit::Row});
    return record;
}

void ForgetNumber(KSRecord& record, const KSTranslateOptions& options)
{
    KSColumnAt(options.Table, KeyColumn)->set(record, nullptr);
}

/// Finds each record that was read its place among the cached ones.
class Intake {
public:
    Intake(const KSTranslateOptions& options, KSRecordList& imported)
        : m_options(options), m_entity(KSDescribe(KSDatasetOf(options.Table).entity)), m_imported(imported)
    {
    }

    void Take(std::unique_ptr<KSRecord> read)
    {
        // An empty field reads as 0, which is no record's number.
        if (read->HasId(0))
            ForgetNumber(*read, m_options);
        const KSRef<KSRecord> existing = KSFindSameKey(*read);
        if (!existing)
            return AddToCache(std::move(read));

        const core::Answer answer = KSOfferToReplace(*existing, *Overlaid(*existing, *read));
        if (answer == core::Answer::Yes && existing)
            AddReplaced(*existing);
        else if (answer == core::Answer::No)
            AddBesideExisting(std::move(read));
    }

private:
    /// What the file has no column for stays as it is.
    std::unique_ptr<KSRecord> Overlaid(const KSRecord& existing, const KSRecord& read) const
    {
        std::unique_ptr<KSRecord> values = KSMakeRecord(m_options.Table);
        values->CopyFrom(existing);
        for (const KSColumnIndex index : m_options.FieldOrder) {
            if (const KSDataColumn* column = KSColumnAt(m_options.Table, index); column && index != KeyColumn)
                column->Copy(read, *values);
        }
        // In a file that the administrator did not export, every password is empty.
        if (auto* user = dynamic_cast<KSUser*>(values.get());
            user && (user->Password.empty() || user->IsLocked()))
            user->Password = static_cast<const KSUser&>(existing).Password;
        return values;
    }

    void AddToCache(std::unique_ptr<KSRecord> read)
    {
        KSRecord& record = App().Cache().List(m_entity.entity).Adopt(Prepared(std::move(read)));
        m_entity.link(record);
        m_imported.Add(record);
    }

    void AddReplaced(KSRecord& existing)
    {
        App().Broadcast({existing, KSUpdate::Modified, RecordBit::Row});
        if (!m_imported.Contains(existing))
            m_imported.Add(existing);
    }

    /// A numbered record will get a number of its own. One whose name is taken cannot be stored until it is
    /// renamed, so it stays out of the cache, whose records are all stored when the program ends.
    void AddBesideExisting(std::unique_ptr<KSRecord> read)
    {
        if (!dynamic_cast<const KSNumberedRecord*>(read.get())) {
            m_imported.Adopt(Prepared(std::move(read)));
            return;
        }
        ForgetNumber(*read, m_options);
        AddToCache(std::move(read));
    }

    std::unique_ptr<KSRecord> Prepared(std::unique_ptr<KSRecord> read) const
    {
        read->RestoreWords(RecordBit::NotStored, RecordBit::Row | RecordBit::Imported);
        if (auto* project = dynamic_cast<KSProject*>(read.get())) {
            const bool byDefault = m_options.Recovery == KSRecovery::Default;
            AddFirstVersion(*project, byDefault ? m_options.DefaultVersion : std::string());
        }
        return read;
    }

    const KSTranslateOptions& m_options;
    const KSEntityDescription& m_entity;
    KSRecordList& m_imported;
};

/// The first few, for a line of the report.
QString CutValues(const std::vector<KSCutValue>& cut)
{
    constexpr std::size_t shown = 10;
    QStringList values;
    for (std::size_t i = 0; i < std::min(shown, cut.size()); ++i)
        values += Texts::CutValue(cut[i].column, cut[i].line, cut[i].limit);
    if (cut.size() > shown)
        values += Texts::MoreCut(cut.size() - shown);
    return Texts::Cut(values.join(", "));
}

void ShowReport(const KSImportReport& report)
{
    QStringList lines;
    if (report.stoppedAt)
        lines += Texts::Stopped(report.stoppedAt);
    if (!report.cut.empty())
        lines += CutValues(report.cut);
    if (report.malformed)
        lines += Texts::Malformed(report.malformed);
    if (report.rejected)
        lines += Texts::Rejected(report.rejected);
    if ((report.malformed || report.rejected) && !report.rejectFile.empty()) {
        QString line =
            (report.rejectsLost ? Texts::RejectsLost : Texts::RejectsKept)(report.rejectFile.native());
        if (report.rejectRefusal != core::FileRefusal::None)
            line += '\n' + ui::ToQt(core::RefusalText(report.rejectRefusal, report.rejectFile));
        lines += line;
    }
    if (!lines.isEmpty())
        ui::Warn(lines.join('\n'));
}

/// As the engine describes the table's columns.
std::function<std::size_t(std::string_view)> ColumnLimits(KSDataTable table)
{
    KSTableList tables;
    // Without a logon nothing describes the columns, and nothing can be stored: the values stay as read.
    if (const int result = KEFetchTables(&tables); result != KEResult::NotLoggedOn)
        DisplayErrorMessage(result);
    const QString plural = KSDatasetOf(table).plural();
    const auto described = std::ranges::find_if(
        tables, [&](const KSTableInfo& info) { return ui::ToQt(info.DisplayName) == plural; });
    if (described == tables.end())
        return {};
    return [columns = described->Columns](std::string_view name) -> std::size_t {
        const auto column = std::ranges::find(columns, name, &KSColumnInfo::Name);
        const bool limited =
            column != columns.end() && column->Type == KSColumnType::Text && column->Size > 0;
        return limited ? static_cast<std::size_t>(column->Size - 1) : NoLimit;
    };
}

std::optional<KSImportReport> ReadIntoCache(const std::filesystem::path& file,
                                            const KSTranslateOptions& options, KSRecordList& imported)
{
    KSRecordCache& cache = App().Cache();
    const KSKnownRecords known{cache.Configuration,
                               cache.Projects,
                               cache.Users,
                               []() -> KSProject& { return Announced(NewProject()); },
                               []() -> KSUser& { return Announced(NewUser()); },
                               ColumnLimits(options.Table)};
    Intake intake(options, imported);
    const auto take = [&](std::unique_ptr<KSRecord> read) { intake.Take(std::move(read)); };

    const KSBatch batch;
    return WithProgress(Texts::Importing, Texts::Reading, options.Table,
                        [&](const KSTransferProgress& progress) {
                            auto report = KSReadDataFile(file, options, known, take, progress);
                            KSDescribe(KSDatasetOf(options.Table).entity).linkOthers();
                            return report;
                        });
}

} // namespace

bool KSRunImport(const std::filesystem::path& file, const KSTranslateOptions& options, KSRecordList& imported)
{
    const std::optional<KSImportReport> report = ReadIntoCache(file, options, imported);
    if (!report) {
        ui::ShowError(ui::Texts::CannotRead(file.native()));
        return false;
    }
    const KSEntity entity = KSDatasetOf(options.Table).entity;
    KSRecordList created;
    for (KSRecord& record : imported) {
        if (!record.IsStored() && !imported.Owns(record))
            created.Add(record);
    }
    App().Broadcast({created, KSUpdate::Created, entity, KSUpdateHint::AllParts});
    ShowReport(*report);
    return !report->stoppedAt || !imported.IsEmpty();
}

bool KSRunExport(const std::filesystem::path& file, const KSTranslateOptions& options,
                 const KSRecordList& records)
{
    const auto report = WithProgress(Texts::Exporting, Texts::Writing, options.Table,
                                     [&](const KSTransferProgress& progress) {
                                         return KSWriteDataFile(file, options, records, progress);
                                     });
    if (!report)
        ui::ShowError(ui::Texts::CannotWrite(file.native()));
    else if (report->unreadable)
        ui::Warn(Texts::Unreadable(report->unreadable));
    return report.has_value();
}
