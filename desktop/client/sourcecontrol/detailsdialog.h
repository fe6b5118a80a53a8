// Shows a source file, or an entry of its history, as source control last reported it.
#pragma once

#include "platform/ui/dialog.h"

class KSSource;

class KSSCCSDetailsDialog : public ui::Dialog {
public:
    explicit KSSCCSDetailsDialog(const KSSource& source);
};
