#include "desktop/framework/reports/reportframe.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/commands.h"
#include "services/reports/korprint.h"

#include <QVBoxLayout>

namespace {

KSReportFrame* currentFrame = nullptr;

} // namespace

KSReportFrame::KSReportFrame(const QString& title)
{
    setObjectName("reportFrame");
    setWindowTitle(title);
    setWindowIcon(Icons::Report);
    SetHelpTopic("printing");
    setWidget(new QWidget);

    // A failure shows in the print that follows.
    if (KRLogon(&App().Session().LogonInfo()) == KRResult::Ok)
        KROpen();
    currentFrame = this;

    // The frame is deleted some time after it closes, when another may have logged on.
    connect(this, &ChildWindow::Closed, this, &KSReportFrame::EndSession);
}

KSReportFrame::~KSReportFrame()
{
    EndSession();
}

KSReportFrame* KSReportFrame::Current()
{
    return currentFrame;
}

void KSReportFrame::Host(QWidget& preview)
{
    auto* layout = new QVBoxLayout(widget());
    layout->setContentsMargins({});
    layout->addWidget(&preview);
    widget()->setFocusProxy(&preview);
    Handle(Cmd::Print, [&preview] { QMetaObject::invokeMethod(&preview, "Print"); });
}

void KSReportFrame::EndSession()
{
    if (currentFrame != this)
        return;
    currentFrame = nullptr;
    KRSetParent(nullptr);
    KSCloseReportLibrary();
}

void KSCloseReportLibrary()
{
    // A report that did not close still needs the engine that the logon bound.
    if (KRClose() == KRResult::Ok)
        KRLogoff();
}
