// The console's main window: its menus and its toolbar.
#pragma once

#include "desktop/framework/windows/mainframe.h"

class KAMainFrame : public KSMainFrame {
public:
    KAMainFrame();
};
