#include "desktop/interchange/query/querycommands.h"

#include "desktop/framework/app/app.h"
#include "records/base/recordlist.h"

bool KSExecuteQuery(const KSQueryPtr& query)
{
    KSRecordList results;
    return App().RunQuery(query, &results);
}

void KSBuildAndExecuteQuery()
{
    if (const KSQueryPtr query = App().QueryBuilder(KSQueryKind::None, nullptr))
        KSExecuteQuery(query);
}
