// The help browser.
#pragma once

#include <QString>

namespace ui {

/// Shows data/help/<topic>.md, or the contents page when there is no such page. A topic may also be
/// an absolute path without the extension.
void ShowHelp(const QString& topic = {});

} // namespace ui
