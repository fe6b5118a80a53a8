// Asks for the seconds between the server's passes.
#pragma once

#include "platform/ui/dialog.h"

class QSpinBox;

class KNIntervalDialog : public ui::Dialog {
public:
    KNIntervalDialog(int seconds, QWidget* parent);

    int Seconds() const;

private:
    QSpinBox* m_seconds;
};
