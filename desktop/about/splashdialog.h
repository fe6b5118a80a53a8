// The borderless picture that a program shows while it starts.
#pragma once

#include "desktop/about/versioninfo.h"

#include <QSplashScreen>

/// show() returns once the picture is on the screen; it goes with the object, or at finish(window).
class KSSplashDialog : public QSplashScreen {
public:
    explicit KSSplashDialog(const KSVersionInfo& version = KSVersionInfo::Read());
};
