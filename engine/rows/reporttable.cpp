#include "engine/rows/reporttable.h"

#include "records/report.h"

namespace {

KEColumn NameColumn()
{
    KEColumn column = KEColumn::Text("Name", &KSReport::Name, KSReport::NameLimit).Identifying();
    column.set = [](KSRecord& record, odbc::Cell cell) {
        auto& report = static_cast<KSReport&>(record);
        report.Name = report.SavedName = cell.text;
    };
    return column;
}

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
            NameColumn(),
            KEColumn::Text("FileName", &KSReport::FileName, KSReport::FileNameLimit),
            TypeColumn(),
            KEColumn::LongText("Description", &KSReport::Description),
        },
    .guard = KEGuard::Writes,
    .byKey = [](const KSReport& report) { return Where("Name = ?", report.RowName()); },
    .find = [](const KSRecordList& list, const KSReport& report) { return list.FindByName(report.Name); },
});

} // namespace

const KETable& KEReport = Reports;
