#include "desktop/client/app/startupwindows.h"

#include "desktop/client/app/namedwindows.h"
#include "desktop/client/app/texts.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/settings/settings.h"
#include "desktop/framework/texts.h"
#include "desktop/framework/windows/startupwindows.h"
#include "desktop/interchange/query/querylistwindow.h"

namespace {

/// Those that have a window run when it opens.
void RunQueriesWithoutWindow()
{
    const KSSettings& settings = App().Settings();
    const KSBatch batch;
    for (const KSQueryPtr& query : std::vector(settings.Templates.begin(), settings.Templates.end())) {
        if (query->RunAtStartup && !settings.WindowStates.Find(query->Title, KSWindowKind::Query))
            App().RunQuery(query, nullptr);
    }
}

bool Open(const KSWindowState& state)
{
    if (state.Kind & KSWindowKind::Named)
        return KMRestoreNamedWindow(state.Name);
    const KSQueryPtr query = App().Settings().Templates.Find(state.Name);
    return (state.Kind & KSWindowKind::Query) && query && App().RunQuery(query, nullptr);
}

KSWindowState Identify(const ui::ChildWindow& window)
{
    if (const auto* results = dynamic_cast<const KMQueryListWindow*>(&window))
        return {results->Query()->Title, {}, KSWindowKind::Query};
    return {std::string(KMNameOfWindow(window)), {}, KSWindowKind::Named};
}

} // namespace

void KMNoteStartupWindows()
{
    KSNoteStartupWindows(Identify);
}

void KMOpenStartupWindows()
{
    RunQueriesWithoutWindow();
    KSOpenStartupWindows(ClientTexts::Browser, Texts::Incidents, Open);
}
