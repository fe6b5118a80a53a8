// The window of one account.
#pragma once

#include "desktop/client/forms/formwindow.h"

class KMAccountDocument;

class KMAccountFormWindow : public KMFormWindow {
public:
    explicit KMAccountFormWindow(KMAccountDocument& document);
};
