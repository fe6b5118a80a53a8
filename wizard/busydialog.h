#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/unasked.h"

/// On the screen for its lifetime, during work whose length is not known.
class KWBusyDialog : public ui::Dialog {
public:
    KWBusyDialog();

    /// The work calls this now and then. It lets no input through, nor anything else that the user did not
    /// start.
    static void Animate();

    void reject() override {}

private:
    ui::HoldUnasked m_hold;
};
