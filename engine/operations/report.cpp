#include "records/report.h"
#include "engine/operations/frames.h"
#include "engine/rows/reporttable.h"

int KEInsertReport(KSReport* report, KEFlags flags)
{
    return Write(KEReport, report, Action::Insert, {}, flags, [&](KEDatabase& database) {
        if (!(flags & KEFlag::OwnRow))
            return;
        InsertRow(database, KEReport, *report);
        SetUndoably(database, *report, &KSReport::SavedName, report->Name);
    });
}

int KEModifyReport(KSReport* report, const char* selection, KEFlags flags)
{
    return Write(KEReport, report, Action::Modify, selection, flags, [&](KEDatabase& database) {
        if (!(flags & KEFlag::OwnRow))
            return;
        ModifyRow(database, KEReport, *report, selection);
        SetUndoably(database, *report, &KSReport::SavedName, report->Name);
    });
}

int KEDeleteReport(KSReport* report, const char* selection, KEFlags flags)
{
    return DeleteEntity(KEReport, report, selection, flags);
}

int KEFetchReport(KSReport* report, KSReportList* lookup, const char* selection, KEFlags flags)
{
    return FetchEntity(KEReport, report, lookup, selection, flags);
}

int KEFetchReports(KSReportList* list, KSReportList* lookup, const char* selection, KEFlags flags)
{
    return FetchEntities(KEReport, list, lookup, selection, flags);
}
