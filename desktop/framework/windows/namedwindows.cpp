#include "desktop/framework/windows/namedwindows.h"

#include "desktop/framework/app/app.h"
#include "platform/ui/mainwindow.h"

ui::ChildWindow* KSNamedWindow::FindOpen() const
{
    for (ui::ChildWindow* window : ui::MainWindow::Current()->Windows()) {
        if (Is(*window))
            return window;
    }
    return nullptr;
}

void KSNamedWindow::Show() const
{
    if (ui::ChildWindow* open = FindOpen())
        open->Activate();
    else
        App().CreateChildWindow(create(title), title.View());
}
