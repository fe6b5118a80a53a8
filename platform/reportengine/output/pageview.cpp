#include "platform/reportengine/output/pageview.h"

#include "platform/reportengine/layout/document.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace reportengine {
namespace {

constexpr int Gap = 14;
constexpr int ScrollStep = 32;
constexpr qreal SmallestZoom = 0.25;
constexpr qreal LargestZoom = 4;
constexpr qreal ZoomStep = 1.25;

} // namespace

PageView::PageView(std::shared_ptr<const Document> document, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(std::move(document))
{
    setFrameShape(QFrame::NoFrame);
    // A bar that came and went would change the width that is being fitted.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(ScrollStep);
    horizontalScrollBar()->setSingleStep(ScrollStep);
}

QSize PageView::PageSize(qreal zoom) const
{
    return (m_document->paper * zoom * logicalDpiX() / UnitsPerInch).toSize();
}

int PageView::PagePitch() const
{
    return PageSize(m_zoom).height() + Gap;
}

void PageView::GoToPage(int index)
{
    index = std::clamp(index, 0, m_document->PageCount() - 1);
    verticalScrollBar()->setValue(index * PagePitch());
    m_currentPage = index;
    emit Changed();
}

void PageView::SetZoom(qreal zoom)
{
    m_fit = Fit::None;
    Arrange(zoom);
}

void PageView::ZoomIn()
{
    SetZoom(m_zoom * ZoomStep);
}

void PageView::ZoomOut()
{
    SetZoom(m_zoom / ZoomStep);
}

void PageView::SetFit(Fit fit)
{
    m_fit = fit;
    Arrange(m_zoom);
}

void PageView::Arrange(qreal zoom)
{
    const QSize view = viewport()->size();
    if (m_fit != Fit::None) {
        const QSizeF room = view.shrunkBy({Gap, Gap, Gap + 1, Gap + 1});
        zoom = room.width() / PageSize(1).width();
        if (m_fit == Fit::Page)
            zoom = std::min(zoom, room.height() / PageSize(1).height());
    }
    const qreal pagesAbove = static_cast<qreal>(verticalScrollBar()->value()) / PagePitch();
    m_zoom = std::clamp(zoom, SmallestZoom, LargestZoom);

    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setMaximum(std::max(PageSize(m_zoom).width() + 2 * Gap - view.width(), 0));
    verticalScrollBar()->setPageStep(std::min(view.height(), PagePitch()));
    verticalScrollBar()->setMaximum(std::max(m_document->PageCount() * PagePitch() + Gap - view.height(), 0));
    verticalScrollBar()->setValue(qRound(pagesAbove * PagePitch()));
    viewport()->update();
    emit Changed();
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Window).darker(135));

    const QSize size = PageSize(m_zoom);
    const int left = std::max((viewport()->width() - size.width()) / 2, Gap) - horizontalScrollBar()->value();
    const int scrolled = verticalScrollBar()->value();
    for (int index = scrolled / PagePitch(); index < m_document->PageCount(); ++index) {
        const QRect page(QPoint(left, Gap + index * PagePitch() - scrolled), size);
        if (page.top() > viewport()->height())
            break;
        painter.fillRect(page.adjusted(-1, -1, 2, 2), QColor(0, 0, 0, 60));
        painter.fillRect(page, Qt::white);
        m_document->Paint(painter, index, page);
    }
}

void PageView::resizeEvent(QResizeEvent*)
{
    Arrange(m_zoom);
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier))
        QAbstractScrollArea::wheelEvent(event);
    else if (event->angleDelta().y() > 0)
        ZoomIn();
    else if (event->angleDelta().y() < 0)
        ZoomOut();
}

void PageView::scrollContentsBy(int, int)
{
    const QScrollBar& bar = *verticalScrollBar();
    const int last = m_document->PageCount() - 1;
    const int readingLine = bar.value() + std::min(viewport()->height(), PagePitch()) / 2;
    m_currentPage =
        bar.value() > 0 && bar.value() == bar.maximum() ? last : std::min(readingLine / PagePitch(), last);
    viewport()->update();
    emit Changed();
}

} // namespace reportengine
