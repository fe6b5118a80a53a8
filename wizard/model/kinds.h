// The kinds of hierarchy that the wizard builds.
#pragma once

#include "platform/ui/text.h"

enum class KWModelKind { Application, ThreeTier, TwoTier, Utility, SourceControl, Example, ClassFile };

struct KWModelInfo {
    ui::Text name;
    ui::Text description;
    const char* picture; ///< In data/icons.
};

const KWModelInfo& InfoOf(KWModelKind kind);
