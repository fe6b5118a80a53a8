#include "desktop/framework/windows/startupwindows.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/settings/settings.h"
#include "platform/ui/mainwindow.h"
#include "platform/ui/messages.h"

#include <QMdiArea>
#include <QScopedValueRollback>

namespace {

bool IsOurs(const KSWindowState& state)
{
    return state.Owner == App().Program();
}

} // namespace

void KSNoteStartupWindows(const std::function<KSWindowState(const ui::ChildWindow&)>& identify)
{
    KSWindowStateArray ours;
    for (const ui::ChildWindow* window : ui::MainWindow::Current()->Windows()) {
        if (const KSWindowState known = identify(*window); !known.Name.empty())
            ours.push_back({known.Name, window->GetPlacement(), known.Kind, App().Program()});
    }

    KSWindowStateArray& states = App().Settings().WindowStates;
    std::erase_if(states, IsOurs);
    states.insert(states.begin(), ours.begin(), ours.end());
}

void KSOpenStartupWindows(ui::Text top, ui::Text bottom,
                          const std::function<bool(const KSWindowState&)>& open)
{
    const QScopedValueRollback restoring(App().RestoringWindows, true);
    const ui::WaitCursor wait;

    // The bottom window comes first, so the one that was active is so again.
    bool opened = false;
    for (const KSWindowState& state : KSWindowStateArray(App().Settings().WindowStates))
        opened |= IsOurs(state) && open(state);
    if (opened)
        return;

    QRect upper = ui::MainWindow::Current()->Area().viewport()->rect();
    QRect lower = upper;
    upper.setHeight(upper.height() / 2);
    lower.setTop(upper.height());
    for (const auto& [title, place] : {std::pair(top, upper), {bottom, lower}}) {
        const KSWindowState state{std::string(title.View()), {place}, KSWindowKind::Named, App().Program()};
        App().Settings().WindowStates.push_back(state);
        open(state);
    }
}
