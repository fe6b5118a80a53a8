// Whether this process can show windows, asked before Qt is started: Qt aborts when it cannot.
#pragma once

namespace core {

/// True when the environment names an X or Wayland display, or chooses a Qt platform outright.
bool HasDisplay();

} // namespace core
