// What comes up, or runs, on the program's own initiative rather than at the user's word, while the user may
// be typing into another box or waiting for an operation.
#pragma once

#include <functional>

class QObject;

namespace ui {

/// Shows a box that the user did not ask for: news that have come, the tip at start, a message from another
/// thread. Such a box must take no key that was typed for another box. So it comes once the keyboard has
/// rested for a moment; and until the keyboard rests again after the box came, each key goes on to the
/// control that had the focus before, and none answers the box. While a HoldUnasked lasts, it waits.
///
/// `show` runs on the windows' thread: at once when the keyboard rests already, later otherwise, and never
/// when `context` is gone by then. It shows its box and returns when that is answered.
void ShowUnasked(const QObject& context, std::function<void()> show);

/// Runs `work` on the thread of `context` once the event at hand is over, for what was due later: a drop
/// that opens files, news from another thread. While a HoldUnasked lasts, it waits. Never when `context` is
/// gone by then. From any thread.
void RunUnasked(const QObject& context, std::function<void()> work);

/// For its lifetime, and until the program is back in the event loop that ran as it began, ShowUnasked and
/// RunUnasked keep what they are given; then it runs, in the order it came. For an operation that runs an
/// event loop of its own, or lets the windows repaint, in the middle: a wait for another program, a progress
/// dialog. The rest of the program runs meanwhile, and must start nothing there that the user did not start.
/// Only on the windows' thread.
class [[nodiscard]] HoldUnasked {
public:
    HoldUnasked();
    HoldUnasked(const HoldUnasked&) = delete;
    ~HoldUnasked();
};

/// Notes from now on when a key is pressed, anywhere in the program. A program starts this before it shows a
/// window, so that ShowUnasked misses no key.
void WatchTheKeyboard();

} // namespace ui
