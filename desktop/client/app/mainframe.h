// The desktop client's main window: its menus and its toolbar.
#pragma once

#include "desktop/framework/windows/mainframe.h"

class QLineEdit;

class KMMainFrame : public KSMainFrame {
public:
    KMMainFrame();

    void UpdateCommands() override;

private:
    ui::MenuItem FileMenu();
    ui::MenuItem SearchMenu();
    void AddSavedQueries(QMenu& menu);
    void FillToolbar();
    void AddFindBox();

    QLineEdit* m_findBox;
};
