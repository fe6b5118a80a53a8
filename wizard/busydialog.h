#pragma once

#include "platform/ui/dialog.h"

/// On the screen for its lifetime, during work whose length is not known.
class KWBusyDialog : public ui::Dialog {
public:
    KWBusyDialog();

    /// The work calls this now and then. It lets no input through.
    static void Animate();

    void reject() override {}
};
