#include "records/report.h"
#include "engine/operations/frames.h"
#include "engine/rows/reporttable.h"

int KEInsertReport(KSReport* report, KEFlags flags)
{
    return InsertEntity(KEReport, report, flags);
}

int KEModifyReport(KSReport* report, const char* selection, KEFlags flags)
{
    return ModifyEntity(KEReport, report, selection, flags);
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
