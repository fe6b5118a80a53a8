// The Qt application of each of Korvane's programs.
#pragma once

#include "platform/ui/icon.h"
#include "platform/ui/messages.h"

#include <QApplication>

namespace ui {

/// Names the program to the desktop, and shows the libraries' messages in boxes.
class Application : public QApplication {
public:
    /// `program` is the name of the executable and of its desktop entry, `title` the one that people read.
    Application(int& argc, char** argv, const QString& program, const QString& title, Icon icon = {})
        : QApplication(argc, argv)
    {
        // Not as the display name, which Qt would append to captions that hold it already.
        setApplicationName(title);
        setDesktopFileName(program);
        setWindowIcon(icon);
    }

private:
    MessagePresenter m_presenter;
};

} // namespace ui
