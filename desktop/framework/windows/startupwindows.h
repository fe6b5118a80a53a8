// The windows that are open at the end of one run of a program open again in the next.
#pragma once

#include "desktop/framework/settings/windowstate.h"

#include <functional>

/// Puts the open windows into the settings, in place of this program's earlier ones. `identify` gives the
/// name and the kind of a window; one without a name is left out.
void KSNoteStartupWindows(const std::function<KSWindowState(const ui::ChildWindow&)>& identify);

/// Hands this program's windows in the settings to `open`, and they come up where they were. When it opens
/// none, the two named windows share the main window.
void KSOpenStartupWindows(ui::Text top, ui::Text bottom,
                          const std::function<bool(const KSWindowState&)>& open);
