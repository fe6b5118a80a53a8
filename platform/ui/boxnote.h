// A line of text that stays just below a box, for what the user must know about its value before changing it.
#pragma once

#include <QString>

class QWidget;

namespace ui {

/// Shows `text` below the box, in the place that the box has in its layout, or hides it when empty. The note
/// is named after the box: "<box>Note".
void SetNoteBelow(QWidget& box, const QString& text);

} // namespace ui
