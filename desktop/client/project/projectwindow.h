// The window of one project.
#pragma once

#include "desktop/client/forms/formwindow.h"

class KMProjectDocument;

class KMProjectFormWindow : public KMFormWindow {
public:
    explicit KMProjectFormWindow(KMProjectDocument& document);
};
