#include "platform/reportengine/layout/document.h"

#include <QGraphicsScene>
#include <QPainter>

namespace reportengine {

void Document::Paint(QPainter& painter, int pageIndex, const QRectF& target) const
{
    const Page& page = pages[pageIndex];
    const qreal scale = std::min(target.width() / paper.width(), target.height() / paper.height());
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    painter.scale(scale, scale);

    for (const Page::Box& box : page.boxes)
        painter.fillRect(box.area, box.colour);
    for (const Page::Figure& figure : page.figures)
        figure.scene->render(&painter, figure.area);

    const Typeface* current = nullptr;
    for (const Page::Text& text : page.texts) {
        if (const Typeface& face = typefaces[text.style]; &face != current) {
            painter.setFont(face.Font());
            painter.setPen(face.Colour());
            current = &face;
        }
        painter.drawText(text.baseline, text.line);
    }
    painter.restore();
}

} // namespace reportengine
