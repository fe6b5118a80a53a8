#include "desktop/interchange/query/querycommands.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/settings/settings.h"
#include "desktop/interchange/query/querybuilderdialog.h"

void KSBuildAndExecuteQuery()
{
    if (const KSQueryPtr query = App().QueryBuilder(KSQueryKind::None, nullptr))
        App().RunQuery(query, nullptr);
}

KSQueryPtr KSRunQueryBuilder(KSQueryKind fixedKind, QWidget* parent)
{
    if (!App().CheckConnection())
        return nullptr;
    const auto fresh = std::make_shared<KSQuery>("", fixedKind);
    KSQueryBuilderDialog dialog(fresh, parent);
    const KSQueryPtr query = dialog.Run() ? dialog.SelectedQuery() : nullptr;
    if (query == fresh) {
        App().Settings().Templates.Add(query);
        App().Settings().LastQueryTitle = query->Title;
    }
    // Also after Cancel: Save may have given a saved query another title.
    App().BroadcastUpdate(nullptr, KSUpdate::QueriesChanged, nullptr);
    return query;
}
