// What the engine knows of its data source, driver and database system; empty without a connection.
#pragma once

#include "platform/ui/dialog.h"

class KSODBCInfoDialog : public ui::Dialog {
public:
    explicit KSODBCInfoDialog(QWidget* parent = nullptr);
};
