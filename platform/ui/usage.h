// The arguments of a program with windows: its own, and the options that Qt takes from every program.
#pragma once

#include "platform/core/usage.h"

namespace ui {

/// core::CheckArguments for main()'s arguments, with Qt's own options, such as -style NAME, taken as well.
/// It runs before Qt is started, so that --help needs no display.
std::optional<int> CheckArguments(int argc, char** argv, const core::Usage& usage);

} // namespace ui
