// The window of one contact.
#pragma once

#include "desktop/client/forms/formwindow.h"

class KMContactDocument;

class KMContactFormWindow : public KMFormWindow {
public:
    explicit KMContactFormWindow(KMContactDocument& document);
};
