// The help browser.
#pragma once

#include <QString>

namespace ui {

/// Shows data/help/<topic>.md, or the contents page when there is no such page.
void ShowHelp(const QString& topic = {});

} // namespace ui
