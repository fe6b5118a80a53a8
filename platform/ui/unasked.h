// Boxes that come up on the program's own initiative, while the user may be typing into another.
#pragma once

#include <functional>

class QObject;

namespace ui {

/// Shows a box that the user did not ask for: news that have come, the tip at start, a message from another
/// thread. Such a box must take no key that was typed for another box. So it comes once the keyboard has
/// rested for a moment; and until the keyboard rests again after the box came, each key goes on to the
/// control that had the focus before, and none answers the box.
///
/// `show` runs on the windows' thread: at once when the keyboard rests already, later otherwise, and never
/// when `context` is gone by then. It shows its box and returns when that is answered.
void ShowUnasked(const QObject& context, std::function<void()> show);

/// Notes from now on when a key is pressed, anywhere in the program. A program starts this before it shows a
/// window, so that ShowUnasked misses no key.
void WatchTheKeyboard();

} // namespace ui
