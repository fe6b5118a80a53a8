#include "platform/reportengine/layout/pagewriter.h"

#include <QDateTime>

namespace reportengine {
namespace {

constexpr qreal Margin = Points(42);
constexpr qreal FootHeight = Points(16);
constexpr qreal CellInset = Points(4);
constexpr qreal Hairline = Points(0.5);
constexpr qreal RoomAfterHead = Points(48);
constexpr qsizetype LongestUnbrokenBand = 8; // lines
constexpr qsizetype LongestRunningHead = 2;

} // namespace

struct PageWriter::WrappedBand {
    struct Text {
        qreal left;
        qreal width;
        QStringList lines;
    };

    std::vector<Text> cells;
    qsizetype lineCount = 1;
    qreal lineHeight = 0;
};

PageWriter::PageWriter(QSizeF paper, QString title, QString subtitle)
    : m_document{.paper = paper},
      m_title(std::move(title)),
      m_subtitle(std::move(subtitle)),
      m_body(QRectF({}, paper).adjusted(Margin, Margin, -Margin, -Margin - FootHeight))
{
    StartPage();
}

void PageWriter::StartPage()
{
    const bool first = m_document.pages.empty();
    m_document.pages.emplace_back();
    m_y = m_body.top();

    const auto writeLine = [&](const QString& text, Style style) {
        const qreal height = Face(style).LineHeight();
        Place(Face(style).Wrap(text, m_body.width()).first(), style,
              {m_body.left(), m_y, m_body.width(), height});
        m_y += height;
    };
    writeLine(m_title, first ? Style::Title : Style::Group);
    if (first && !m_subtitle.isEmpty())
        writeLine(m_subtitle, Style::Label);
    m_y += Points(3);
    CurrentPage().boxes.push_back({{m_body.left(), m_y, m_body.width(), 2 * Hairline}, Ink::Accent});
    m_y += Points(9);

    for (const Band& head : m_runningHeads) {
        const WrappedBand wrapped = Wrap(head);
        Emit(head, wrapped, 0, std::min(wrapped.lineCount, LongestRunningHead));
    }
    m_contentTop = m_y;
}

QRectF PageWriter::FreeArea() const
{
    return {QPointF(m_body.left(), m_y), m_body.bottomRight()};
}

void PageWriter::Reserve(qreal height)
{
    if (m_y > m_contentTop && FreeArea().height() < height)
        StartPage();
}

void PageWriter::Skip(qreal height)
{
    if (m_y > m_contentTop)
        m_y += height;
}

void PageWriter::Write(const Band& band)
{
    Write(band, 0);
}

void PageWriter::WriteHead(const Band& band)
{
    Write(band, RoomAfterHead);
}

void PageWriter::Write(const Band& band, qreal roomAfter)
{
    const WrappedBand wrapped = Wrap(band);
    const qsizetype together = wrapped.lineCount <= LongestUnbrokenBand ? wrapped.lineCount : 2;
    Reserve(together * wrapped.lineHeight + 2 * band.padding + roomAfter);
    for (qsizetype done = 0; done < wrapped.lineCount;) {
        if (done > 0)
            StartPage();
        const auto fitting =
            static_cast<qsizetype>((FreeArea().height() - 2 * band.padding) / wrapped.lineHeight);
        const qsizetype count = std::clamp<qsizetype>(fitting, 1, wrapped.lineCount - done);
        Emit(band, wrapped, done, count);
        done += count;
    }
}

PageWriter::WrappedBand PageWriter::Wrap(const Band& band) const
{
    qreal shares = 0;
    for (const Cell& cell : band.cells)
        shares += cell.share;

    WrappedBand wrapped;
    qreal left = m_body.left();
    for (const Cell& cell : band.cells) {
        const qreal outerWidth = m_body.width() * cell.share / shares;
        const qreal width = std::max(outerWidth - 2 * CellInset, CellInset);
        wrapped.cells.push_back({left + CellInset, width, Face(cell.style).Wrap(cell.text, width)});
        wrapped.lineCount = std::max(wrapped.lineCount, wrapped.cells.back().lines.size());
        wrapped.lineHeight = std::max(wrapped.lineHeight, Face(cell.style).LineHeight());
        left += outerWidth;
    }
    return wrapped;
}

void PageWriter::Emit(const Band& band, const WrappedBand& wrapped, qsizetype firstLine, qsizetype lineCount)
{
    const qreal height = lineCount * wrapped.lineHeight + 2 * band.padding;
    const qreal left = wrapped.cells[band.firstDecorated].left - CellInset;
    const qreal width = m_body.right() - left;
    if (band.look == Band::Look::Tinted)
        CurrentPage().boxes.push_back({{left, m_y, width, height}, Ink::Tint});
    else if (band.look == Band::Look::Ruled)
        CurrentPage().boxes.push_back({{left, m_y + height - Hairline, width, Hairline}, Ink::Rule});

    for (std::size_t index = 0; index < band.cells.size(); ++index) {
        const auto& text = wrapped.cells[index];
        QRectF area(text.left, m_y + band.padding, text.width, wrapped.lineHeight);
        for (const QString& line : text.lines.mid(firstLine, lineCount)) {
            Place(line, band.cells[index].style, area, band.cells[index].alignment);
            area.translate(0, wrapped.lineHeight);
        }
    }
    m_y += height;
}

void PageWriter::Place(const QString& line, Style style, const QRectF& area, Qt::Alignment alignment)
{
    Place(CurrentPage(), line, style, area, alignment);
}

void PageWriter::Place(Page& page, const QString& line, Style style, const QRectF& area,
                       Qt::Alignment alignment) const
{
    if (line.isEmpty())
        return;
    qreal x = area.left();
    if (alignment != Qt::AlignLeft)
        x += (area.width() - Face(style).Width(line)) / (alignment == Qt::AlignHCenter ? 2 : 1);
    page.texts.push_back({{x, area.top() + Face(style).Baseline(area.height())}, line, style});
}

Document PageWriter::Finish(const QString& dataSourceName)
{
    const qreal height = Face(Style::Note).LineHeight();
    const QRectF foot(m_body.left(), m_body.bottom() + FootHeight, m_body.width(), height);
    const QString printed = QDateTime::currentDateTime().toString(u"MM/dd/yyyy hh:mm");
    int number = 0;
    for (Page& page : m_document.pages) {
        page.boxes.push_back({{foot.left(), foot.top() - Points(4), foot.width(), Hairline}, Ink::Rule});
        Place(page, dataSourceName, Style::Note, foot, Qt::AlignLeft);
        Place(page, printed, Style::Note, foot, Qt::AlignHCenter);
        Place(page, QString("Page %1 of %2").arg(++number).arg(m_document.PageCount()), Style::Note, foot,
              Qt::AlignRight);
    }
    return std::move(m_document);
}

} // namespace reportengine
