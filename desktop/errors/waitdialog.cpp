#include "desktop/errors/waitdialog.h"

#include "engine/kordata.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"
#include "platform/ui/unasked.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

/// A quick save shows nothing.
constexpr int ShowAfterMilliseconds = 500;
/// How long the windows get between two tries of the engine, which each wait a moment in the database.
constexpr int EventsMilliseconds = 50;

constexpr char WaitText[] = "Another program holds the database. Korvane waits for it to let go, and goes on "
                            "as soon as it does.";
constexpr char WaitedText[] = "Waited %1 of %2 seconds";

class WaitDialog : public ui::Dialog {
public:
    WaitDialog()
        : ui::Dialog("waitDialog", QApplication::applicationDisplayName()),
          m_bar(ui::Make<QProgressBar>("waited"))
    {
        QLabel* text = ui::Label("text", WaitText);
        text->setWordWrap(true);
        m_bar->setTextVisible(true);
        m_bar->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
        SetContent(ui::Column{text, m_bar}, QDialogButtonBox::NoButton);
        QPushButton* stop = ButtonBox().addButton("&Stop Waiting", QDialogButtonBox::RejectRole);
        stop->setObjectName("stopWaiting");
        stop->setDefault(true);
        setWindowModality(Qt::ApplicationModal);
        connect(this, &QDialog::rejected, this, [this] { m_stopped = true; });
    }

    bool Stopped() const { return m_stopped; }

    void Show(int waited, int timeout)
    {
        m_bar->setRange(0, timeout);
        m_bar->setValue(std::min(waited, timeout));
        m_bar->setFormat(QString(WaitedText).arg(waited / 1000).arg(timeout / 1000));
        if (!isVisible() && !m_stopped)
            show();
    }

private:
    QProgressBar* m_bar;
    ui::WaitCursorPause m_cursor;
    ui::HoldUnasked m_hold;
    bool m_stopped = false;
};

/// From the first wait of an operation that lasts long enough to be shown, to the operation's end.
std::unique_ptr<WaitDialog> dialog;

int WaitForAnotherProgram(int waited, int timeout)
{
    if (QThread::currentThread() != qApp->thread())
        return 0;
    if (waited < 0) {
        dialog.reset();
        return 0;
    }
    if (!dialog && waited < ShowAfterMilliseconds)
        return 0;
    if (!dialog)
        dialog = std::make_unique<WaitDialog>();
    dialog->Show(waited, timeout);
    // A loop of its own, so that the dialog runs as a modal one does. What the program would start on its own
    // meanwhile waits for the operation's end, and the engine refuses every call from inside.
    QEventLoop loop;
    QTimer::singleShot(EventsMilliseconds, &loop, &QEventLoop::quit);
    QObject::connect(dialog.get(), &QDialog::rejected, &loop, &QEventLoop::quit);
    loop.exec();
    return dialog->Stopped() ? 1 : 0;
}

} // namespace

void InstallWaitDialog()
{
    KESetWaitHandler(WaitForAnotherProgram);
}

void RemoveWaitDialog()
{
    KESetWaitHandler(nullptr);
    dialog.reset();
}
