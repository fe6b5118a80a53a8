// The Qt application of each of Korvane's programs.
#pragma once

#include "platform/ui/icon.h"
#include "platform/ui/messages.h"
#include "platform/ui/unasked.h"

#include <QApplication>
#include <QProxyStyle>

namespace ui {

/// The buttons of dialogs and messages say in words what they do. The style's own pictures for them are
/// small, blurred and unlike our icons.
class ButtonsInWords : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 0
                   : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

/// Names the program to the desktop, shows the libraries' messages in boxes, and has Qt make every dialog.
class Application : public QApplication {
public:
    /// `program` is the name of the executable and of its desktop entry, `title` the one that people read.
    Application(int& argc, char** argv, const QString& program, const QString& title, Icon icon = {})
        : QApplication(argc, argv)
    {
        // A platform's own dialogs may open files to tell their types (see filedialogs.h).
        setAttribute(Qt::AA_DontUseNativeDialogs);
        // Not as the display name, which Qt would append to captions that hold it already.
        setApplicationName(title);
        setDesktopFileName(program);
        setWindowIcon(icon);
        setStyle(new ButtonsInWords);
        WatchTheKeyboard();
    }

private:
    MessagePresenter m_presenter;
};

} // namespace ui
