#include "desktop/interchange/datafile/datafile.h"

#include "desktop/interchange/datafile/lineformat.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "records/base/layout.h"
#include "records/records.h"

#include <algorithm>

namespace {

/// Some programs begin a UTF-8 file with it.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

core::FileAccess AccessFor(KSDataTable table)
{
    return table == KSDataTable::User ? core::FileAccess::Private : core::FileAccess::Ordinary;
}

/// The line as it was read, then an empty one.
void AppendReject(std::string& rejects, std::string_view line)
{
    const std::string_view lineEnd = line.ends_with("\r\n") ? "\r\n" : "\n";
    rejects.append(line).append(line.ends_with('\n') ? "" : lineEnd).append(lineEnd);
}

bool AppendToFile(const std::filesystem::path& path, const std::string& text, core::FileAccess access)
{
    std::error_code error;
    const auto earlier = std::filesystem::exists(path, error) ? core::ReadFile(path) : std::string();
    return earlier && core::WriteFile(path, *earlier + text, access);
}

/// Cuts each value that is longer than its column stores, as a window cuts a typed one, and tells which.
void FitToColumns(KSRecord& record, std::size_t line, const KSTranslateOptions& options,
                  const KSKnownRecords& known, std::vector<KSCutValue>& cut)
{
    if (!known.limitOf)
        return;
    for (const KSColumnIndex index : options.FieldOrder) {
        const KSDataColumn* column = KSColumnAt(options.Table, index);
        const std::size_t limit = column ? known.limitOf(column->name) : NoLimit;
        if (limit == NoLimit)
            continue;
        const std::string value = column->get(record);
        if (value.size() <= limit || core::CountCharacters(value) <= limit)
            continue;
        const std::string_view fitting = core::LeftWholeLineBreaks(value, limit);
        column->set(record, &fitting);
        cut.push_back({line, column->name, limit});
    }
}

} // namespace

std::unique_ptr<KSRecord> KSMakeRecord(KSDataTable table)
{
    switch (table) {
    case KSDataTable::Account:
        return std::make_unique<KSAccount>();
    case KSDataTable::Contact:
        return std::make_unique<KSContact>();
    case KSDataTable::Incident:
        return std::make_unique<KSIncident>();
    case KSDataTable::Project:
        return std::make_unique<KSProject>();
    case KSDataTable::Group: {
        auto group = std::make_unique<KSGroup>();
        group->Permissions = 0;
        return group;
    }
    case KSDataTable::User: {
        // A file that gives no passwords must not make logons that need none and have every right.
        auto user = std::make_unique<KSUser>();
        user->Lock();
        return user;
    }
    }
    return nullptr;
}

std::optional<KSImportReport> KSReadDataFile(const std::filesystem::path& path,
                                             const KSTranslateOptions& options, const KSKnownRecords& known,
                                             const std::function<void(std::unique_ptr<KSRecord>)>& take,
                                             const KSTransferProgress& progress)
{
    const std::optional<std::string> file = core::ReadFile(path);
    if (!file)
        return std::nullopt;
    std::string_view rest = *file;
    rest.remove_prefix(rest.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);

    KSImportReport report;
    std::string rejects;
    for (std::size_t number = 1, next = 1; !rest.empty() && !report.stoppedAt; number = next) {
        const std::string_view line = ReadLine(rest, options.QuoteChar);
        next += static_cast<std::size_t>(std::ranges::count(line, '\n'));
        progress(file->size() - rest.size(), file->size());
        if (IsBlankLine(line, options))
            continue;

        std::unique_ptr<KSRecord> record = KSMakeRecord(options.Table);
        const bool whole = ReadRecord(line, options, *record);
        std::vector<KSCutValue> cut;
        if (whole)
            FitToColumns(*record, number, options, known, cut);
        switch (whole ? KSCheckImported(*record, options, known) : KSCheckResult::Reject) {
        case KSCheckResult::Accept:
            report.cut.insert(report.cut.end(), cut.begin(), cut.end());
            take(std::move(record));
            break;
        case KSCheckResult::Reject:
            ++(whole ? report.rejected : report.malformed);
            AppendReject(rejects, line);
            break;
        case KSCheckResult::Stop:
            report.stoppedAt = number;
            break;
        }
    }

    if (!options.RejectFile.empty())
        report.rejectFile = path.parent_path() / options.RejectFile;
    if (!rejects.empty() && !report.rejectFile.empty()) {
        report.rejectRefusal = core::RefusalFor(report.rejectFile);
        report.rejectsLost = report.rejectRefusal != core::FileRefusal::None ||
                             !AppendToFile(report.rejectFile, rejects, AccessFor(options.Table));
    }
    return report;
}

std::optional<KSExportReport> KSWriteDataFile(const std::filesystem::path& path,
                                              const KSTranslateOptions& options, const KSRecordList& records,
                                              const KSTransferProgress& progress)
{
    core::ReplacementFile file(path, AccessFor(options.Table));
    KSExportReport report;
    std::size_t done = 0;
    for (const KSRecord& record : records) {
        const KSWrittenLine line = WriteRecord(record, options);
        if (!(file.Stream() << line.text))
            break;
        report.unreadable += line.readsBack ? 0 : 1;
        progress(++done, records.GetCount());
    }
    return file.Commit() ? std::optional(report) : std::nullopt;
}
