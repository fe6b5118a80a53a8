// The window in which one incident is worked on.
#pragma once

#include "desktop/client/forms/formwindow.h"

class KMIncidentDocument;

class KMIncidentFormWindow : public KMFormWindow {
public:
    explicit KMIncidentFormWindow(KMIncidentDocument& document);
};
