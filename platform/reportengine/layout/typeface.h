// The lettering of reports, and the breaking of text into lines.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

#include <array>

namespace reportengine {

/// Pages are measured in tenths of a point, whatever they are drawn on, so preview and paper break alike.
inline constexpr int UnitsPerPoint = 10;
inline constexpr int UnitsPerInch = 72 * UnitsPerPoint;

constexpr qreal Points(qreal points)
{
    return points * UnitsPerPoint;
}

namespace Ink {
inline constexpr QColor Text(0x1f, 0x24, 0x2b);
inline constexpr QColor Muted(0x5f, 0x69, 0x75);
inline constexpr QColor Accent(0x1f, 0x4e, 0x86);
inline constexpr QColor Tint(0xe9, 0xef, 0xf7);
inline constexpr QColor Rule(0xd3, 0xd9, 0xe0);
} // namespace Ink

enum class Style { Body, Strong, Label, ColumnHead, Heading, Group, Title, Note };

/// The reports' font family at a height in the painter's own units.
QFont ReportFont(int height, QFont::Weight weight = QFont::Normal);

class Typeface {
public:
    Typeface(qreal points, QFont::Weight weight, QColor colour);

    const QFont& Font() const { return m_font; }
    QColor Colour() const { return m_colour; }
    qreal LineHeight() const;

    /// How far the baseline lies below the top of a line of that height.
    qreal Baseline(qreal lineHeight) const;

    qreal Width(const QString& line) const;

    /// Breaks at the text's own line ends, between words, and inside a word that is wider than a line.
    QStringList Wrap(QString text, qreal width) const;

private:
    QFont m_font;
    QColor m_colour;
    QFontMetricsF m_metrics;
    std::array<qreal, 128> m_asciiWidths; ///< Spares most texts the cost of shaping.
};

class Typefaces {
public:
    Typefaces();

    const Typeface& operator[](Style style) const { return m_faces[static_cast<std::size_t>(style)]; }

private:
    std::array<Typeface, 8> m_faces;
};

} // namespace reportengine
