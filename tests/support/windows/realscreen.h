// For the few window tests that the offscreen platform cannot carry, such as a drag from one box to another.
#pragma once

/// Runs the current test again, in a child process on an X server of its own, and reports its failures here.
/// True in the test process, which then has nothing more to do; false in the child, which runs the test:
///
///     if (RanOnRealScreen())
///         return;
bool RanOnRealScreen();

/// Whether this process shows its windows on an X server.
bool IsOnRealScreen();
