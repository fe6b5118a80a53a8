#include "desktop/client/app/startupwindows.h"

#include "desktop/client/app/namedwindows.h"
#include "desktop/client/app/texts.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/settings/settings.h"
#include "desktop/framework/texts.h"
#include "desktop/interchange/query/querylistwindow.h"
#include "platform/ui/mainwindow.h"
#include "platform/ui/messages.h"

#include <QMdiArea>
#include <QScopedValueRollback>

namespace {

bool IsOurs(const KSWindowState& state)
{
    return state.Owner == KSWindowOwner::Desktop;
}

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
        return KMShowNamedWindow(state.Name);
    const KSQueryPtr query = App().Settings().Templates.Find(state.Name);
    return (state.Kind & KSWindowKind::Query) && query && App().RunQuery(query, nullptr);
}

void OpenFirstWindows()
{
    QRect top = ui::MainWindow::Current()->Area().viewport()->rect();
    QRect bottom = top;
    top.setHeight(top.height() / 2);
    bottom.setTop(top.height());

    for (const auto& [title, place] : {std::pair(ClientTexts::Browser, top), {Texts::Incidents, bottom}}) {
        const KSWindowState state{std::string(title.View()), {place}};
        App().Settings().WindowStates.push_back(state);
        Open(state);
    }
}

} // namespace

void KMNoteStartupWindows()
{
    KSWindowStateArray ours;
    for (const ui::ChildWindow* window : ui::MainWindow::Current()->Windows()) {
        const auto* results = dynamic_cast<const KMQueryListWindow*>(window);
        if (results && !results->Query()->Title.empty())
            ours.push_back({results->Query()->Title, window->GetPlacement(), KSWindowKind::Query});
        else if (const std::string_view name = KMNameOfWindow(*window); !name.empty())
            ours.push_back({std::string(name), window->GetPlacement(), KSWindowKind::Named});
    }

    KSWindowStateArray& states = App().Settings().WindowStates;
    std::erase_if(states, IsOurs);
    states.insert(states.begin(), ours.begin(), ours.end());
}

void KMOpenStartupWindows()
{
    const QScopedValueRollback restoring(App().RestoringWindows, true);
    const ui::WaitCursor wait;
    RunQueriesWithoutWindow();

    // The bottom window comes first, so the one that was active is so again.
    bool opened = false;
    for (const KSWindowState& state : KSWindowStateArray(App().Settings().WindowStates))
        opened |= IsOurs(state) && Open(state);
    if (!opened)
        OpenFirstWindows();
}
