#include "platform/ui/icon.h"

#include "platform/core/installation.h"
#include "platform/ui/text.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QPainter>

#include <string_view>
#include <unordered_map>

namespace ui {
namespace {

std::unordered_map<std::string_view, QIcon> loadedIcons;

/// Draws the picture as it is in every mode, and on a selected row inside a thin white rim: many of the
/// pictures are as blue as the selection, which would hide them, and the style's tint only darkens them.
class RimmedWhenSelected : public QIconEngine {
public:
    explicit RimmedWhenSelected(QIcon picture) : m_picture(std::move(picture)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        if (mode != QIcon::Selected)
            return m_picture.pixmap(size, scale, mode, state);
        return Rimmed(m_picture.pixmap(size, scale, QIcon::Normal, state));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_picture.actualSize(size, mode, state);
    }

    QIconEngine* clone() const override { return new RimmedWhenSelected(m_picture); }

private:
    static QPixmap Rimmed(const QPixmap& picture)
    {
        QImage shape = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage result(shape.size(), QImage::Format_ARGB32_Premultiplied);
        result.fill(Qt::transparent);

        QImage white = shape;
        QPainter(&white).fillRect(white.rect(), Qt::white); // Keeps the picture's outline, not its colours.
        {
            QPainter painter(&white);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.drawImage(0, 0, shape);
        }

        QPainter painter(&result);
        const int width = std::max(1, qRound(picture.devicePixelRatio()));
        for (int dx = -width; dx <= width; dx += width) {
            for (int dy = -width; dy <= width; dy += width)
                painter.drawImage(dx, dy, white);
        }
        painter.drawImage(0, 0, shape);
        painter.end();

        QPixmap rimmed = QPixmap::fromImage(result);
        rimmed.setDevicePixelRatio(picture.devicePixelRatio());
        return rimmed;
    }

    QIcon m_picture;
};

} // namespace

QIcon Icon::ToQt() const
{
    if (!m_name)
        return {};
    if (loadedIcons.empty())
        qAddPostRoutine([] { loadedIcons.clear(); }); // Pixmaps must not outlive the application.

    const auto [entry, isNew] = loadedIcons.try_emplace(m_name);
    if (isNew) {
        const QIcon picture(ui::ToQt((core::DataDirectory() / "icons" / m_name).native()) + ".svg");
        entry->second = QIcon(new RimmedWhenSelected(picture));
    }
    return entry->second;
}

} // namespace ui
