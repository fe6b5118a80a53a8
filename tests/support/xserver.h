// What tests need to know of an X server that they start.
#pragma once

#include "tests/support/childprocess.h"

#include <string>
#include <vector>

/// The arguments that start Xvfb on a screen of its own; it then writes its display number.
std::vector<std::string> XvfbArguments();

/// The display number that Xvfb, started with XvfbArguments, has written; empty until it takes connections.
std::string DisplayNumber(const ChildProcess& server);
