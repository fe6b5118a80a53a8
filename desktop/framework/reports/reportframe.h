// The child window that shows a print preview. There is at most one.
#pragma once

#include "desktop/framework/hints/updatehint.h"
#include "platform/ui/childwindow.h"

/// Keeps the report library logged on until it closes, and owns the preview.
class KSReportFrame : public ui::ChildWindow, public KSUpdateListener {
public:
    /// The frame before it must be closed.
    explicit KSReportFrame(const QString& title);
    ~KSReportFrame() override;

    /// Null while there is no open one.
    static KSReportFrame* Current();

    /// Keeps a preview, made as a child of widget(), as large as the frame.
    void Host(QWidget& preview);

    /// The pages stay as they were made. The frame listens only so that it is closed with the other windows.
    void OnUpdate(const QObject*, KSUpdate, const KSUpdateHint*) override {}

private:
    void EndSession();
};

/// Ends a session of the report library: closes it, and logs it off once it has closed.
void KSCloseReportLibrary();
