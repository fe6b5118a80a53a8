// The edit boxes of dialogs, held to what their fields store. A dialog has no status bar, so a note at the
// box tells the user why a key or a paste was cut short.
#pragma once

#include "platform/ui/textlimit.h"

#include <QString>

#include <cstddef>

class QWidget;

namespace ui {

/// Holds the box to `limit` characters, counted as TextLimit counts them. Whenever something is left out, a
/// note just below the box says "<name> holds at most <limit> characters" for a few seconds. The limit,
/// which is handed back for Admit, lasts as long as the box.
TextLimit& HoldToLimit(QWidget& box, std::size_t limit, const QString& name);

} // namespace ui
