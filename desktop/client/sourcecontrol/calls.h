// How the windows call source control.
#pragma once

#include "desktop/errors/errordisplay.h"
#include "platform/ui/messages.h"
#include "services/sourcecontrol/sourcecontrol.h"

/// Runs the calls as one transaction under the wait cursor, then reports their KVResult, unless source
/// control has told why it refused a file, and returns it.
int KMCallSourceControl(const auto& calls)
{
    const core::RefusalsTold told;
    const int result = [&] {
        const ui::WaitCursor wait;
        const KVTransaction transaction;
        return calls();
    }();
    DisplayErrorMessage(result, told);
    return result;
}
