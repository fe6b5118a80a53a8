// The finished pages of a report, as lists of things to draw. The preview and the printer draw the same ones.
#pragma once

#include "platform/reportengine/layout/typeface.h"

#include <QRectF>

#include <memory>
#include <vector>

class QGraphicsScene;
class QPainter;

namespace reportengine {

struct Page {
    struct Box {
        QRectF area;
        QColor colour;
    };
    struct Text {
        QPointF baseline;
        QString line;
        Style style;
    };
    struct Figure {
        QRectF area;
        std::shared_ptr<QGraphicsScene> scene;
    };

    std::vector<Box> boxes;
    std::vector<Figure> figures;
    std::vector<Text> texts;
};

struct Document {
    QSizeF paper;
    Typefaces typefaces;
    std::vector<Page> pages; ///< At least one.

    int PageCount() const { return static_cast<int>(pages.size()); }

    /// Draws a page as large as fits into `target`.
    void Paint(QPainter& painter, int pageIndex, const QRectF& target) const;
};

} // namespace reportengine
