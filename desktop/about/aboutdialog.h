// The About box: the program's icon, the product's name and version, and the way to the ODBC information.
#pragma once

#include "platform/ui/dialog.h"

class KSAboutDialog : public ui::Dialog {
public:
    explicit KSAboutDialog(QWidget* parent = nullptr);
};
