#include "platform/reportengine/layout/typeface.h"

#include <QTextLayout>

namespace reportengine {

QFont ReportFont(int height, QFont::Weight weight)
{
    QFont font({"Noto Sans", "DejaVu Sans"}, -1, weight);
    font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    font.setPixelSize(height);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    // Any spacing at all turns off ligatures, which would hide "file" from a search of the PDF.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
    return font;
}

Typeface::Typeface(qreal points, QFont::Weight weight, QColor colour)
    : m_font(ReportFont(qRound(Points(points)), weight)), m_colour(colour), m_metrics(m_font)
{
    for (std::size_t code = 0; code < m_asciiWidths.size(); ++code)
        m_asciiWidths[code] = m_metrics.horizontalAdvance(QChar(static_cast<char16_t>(code)));
}

qreal Typeface::LineHeight() const
{
    constexpr qreal Leading = 1.35;
    return m_font.pixelSize() * Leading;
}

qreal Typeface::Baseline(qreal lineHeight) const
{
    return (lineHeight + m_metrics.capHeight()) / 2;
}

qreal Typeface::Width(const QString& line) const
{
    qreal width = 0;
    for (const QChar character : line) {
        if (character.unicode() >= m_asciiWidths.size())
            return m_metrics.horizontalAdvance(line);
        width += m_asciiWidths[character.unicode()];
    }
    return width;
}

QStringList Typeface::Wrap(QString text, qreal width) const
{
    text.replace("\r\n", "\n").replace('\r', '\n').replace('\t', "    ");
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        if (Width(paragraph) <= width) {
            lines.append(paragraph);
            continue;
        }
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTextLayout layout(paragraph, m_font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines.append(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
    }
    return lines;
}

Typefaces::Typefaces()
    : m_faces{{
          {8.5, QFont::Normal, Ink::Text},  // Body
          {8.5, QFont::Bold, Ink::Text},    // Strong
          {8.5, QFont::Normal, Ink::Muted}, // Label
          {8, QFont::Bold, Ink::Accent},    // ColumnHead
          {10, QFont::Bold, Ink::Text},     // Heading
          {10.5, QFont::Bold, Ink::Accent}, // Group
          {17, QFont::Bold, Ink::Accent},   // Title
          {7.5, QFont::Normal, Ink::Muted}, // Note
      }}
{
}

} // namespace reportengine
