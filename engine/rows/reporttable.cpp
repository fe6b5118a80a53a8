#include "engine/rows/reporttable.h"

#include "records/report.h"

namespace {

constexpr int NameLimit = 32;
constexpr int FileNameLimit = 255;

KEColumn TypeColumn()
{
    return {{"Type", KSColumnType::Integer},
            [](const KSRecord& report) { return static_cast<const KSReport&>(report).PackType(); },
            [](KSRecord& report, odbc::Cell cell) {
                static_cast<KSReport&>(report).UnpackType(cell.Integer().value_or(0));
            }};
}

const KETableOf<KSReport> Reports({
    .name = "Report",
    .columns =
        {
            KEColumn::Text("Name", &KSReport::Name, NameLimit).Identifying(),
            KEColumn::Text("FileName", &KSReport::FileName, FileNameLimit),
            TypeColumn(),
            KEColumn::LongText("Description", &KSReport::Description),
        },
    .guard = KEGuard::Writes,
    .byKey = [](const KSReport& report) { return Where("Name = ?", report.Name); },
    .find = [](const KSRecordList& list, const KSReport& report) { return list.FindByName(report.Name); },
});

} // namespace

const KETable& KEReport = Reports;
