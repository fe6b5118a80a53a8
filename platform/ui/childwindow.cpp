#include "platform/ui/childwindow.h"

#include "platform/ui/document.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QStyle>

#include <algorithm>

namespace ui {

bool FitRectInto(const QRect& bounds, QRect& rectangle)
{
    const QRect before = rectangle;
    rectangle.setSize(rectangle.size().boundedTo(bounds.size()));
    rectangle.moveTo(
        std::clamp(rectangle.x(), bounds.x(), bounds.x() + bounds.width() - rectangle.width()),
        std::clamp(rectangle.y(), bounds.y(), bounds.y() + bounds.height() - rectangle.height()));
    return rectangle != before;
}

ChildWindow::ChildWindow(Document* document) : m_document(document)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The main window's Close command has this shortcut; with two owners it would work for neither.
    for (QAction* action : systemMenu()->actions())
        action->setShortcuts(QList<QKeySequence>());
    if (m_document)
        m_document->AddWindow(*this);
}

void ChildWindow::ShowFirstTime(const QRect& area, bool maximised)
{
    using enum Placement::State;
    Placement placement = m_firstPlacement.value_or(Placement{{}, maximised ? Maximised : Normal});
    if (placement.normalGeometry.isEmpty()) {
        const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        const int place = static_cast<int>(mdiArea()->subWindowList().size() - 1) % 6;
        const QSize least = m_compact ? QSize(fontMetrics().averageCharWidth() * 90, 0) : area.size() * 0.7;
        placement.normalGeometry = QRect(QPoint(step, step) * place, sizeHint().expandedTo(least));
    }
    FitRectInto(area, placement.normalGeometry);
    setGeometry(placement.normalGeometry);
    m_normalGeometry = geometry();

    if (placement.state == Maximised)
        showMaximized();
    else if (placement.state == Minimised)
        showMinimized();
    else
        show();
}

void ChildWindow::Activate()
{
    QMdiArea* area = mdiArea();
    if (!area)
        return;
    const QMdiSubWindow* active = area->currentSubWindow();
    if (active && active->isMaximized())
        showMaximized();
    else
        showNormal();
    area->setActiveSubWindow(this);
}

void ChildWindow::Dismiss()
{
    m_dismissed = true;
    close();
}

Placement ChildWindow::GetPlacement() const
{
    using enum Placement::State;
    return {m_normalGeometry, isMinimized() ? Minimised : isMaximized() ? Maximised : Normal};
}

CommandRoute ChildWindow::Route() const
{
    CommandRoute route;
    if (m_document) {
        for (const View* view : m_document->Views()) {
            if (isAncestorOf(view))
                route.insert(route.begin(), view);
        }
        route.push_back(m_document);
    }
    route.push_back(this);
    return route;
}

void ChildWindow::closeEvent(QCloseEvent* event)
{
    if (m_closed)
        return;
    const bool closesDocument = m_document && m_document->Windows().size() == 1;
    if (m_document && !m_dismissed &&
        !(closesDocument ? m_document->SaveModified() : m_document->SaveViews())) {
        event->ignore();
        return;
    }

    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    m_closed = true;
    emit Closed();
    if (closesDocument)
        m_document->Close();
}

void ChildWindow::moveEvent(QMoveEvent* event)
{
    QMdiSubWindow::moveEvent(event);
    NoteNormalGeometry();
}

void ChildWindow::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    NoteNormalGeometry();
}

void ChildWindow::NoteNormalGeometry()
{
    if (isVisible() && !isMaximized() && !isMinimized())
        m_normalGeometry = geometry();
}

} // namespace ui
