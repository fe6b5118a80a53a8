#include "wizard/busydialog.h"

#include "platform/ui/controls.h"
#include "wizard/texts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

KWBusyDialog::KWBusyDialog() : ui::Dialog("busyDialog", KWText::Title)
{
    auto* bar = ui::Make<QProgressBar>("activity");
    bar->setRange(0, 0);
    ui::Column{ui::Label("text", "This operation may take several minutes."), bar}.AttachTo(this);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    show();
    Animate();
}

void KWBusyDialog::Animate()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
