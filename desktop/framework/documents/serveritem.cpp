#include "desktop/framework/documents/serveritem.h"

#include "platform/ui/document.h"

#include <QPainter>

void KSServerItem::Serialize(core::Archive& archive)
{
    m_document.Serialize(archive);
}

void KSServerItem::OnDraw(QPainter& painter, const QRect& bounds) const
{
    painter.save();
    painter.setBrush(Qt::white);
    painter.setPen(Qt::gray);
    painter.drawRect(bounds.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(bounds.adjusted(1, 1, -1, -1), Qt::TextWordWrap, m_document.Title());
    painter.restore();
}
