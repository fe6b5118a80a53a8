// Fills pages from top to bottom with bands of wrapped text, and gives each page its head and foot.
#pragma once

#include "platform/reportengine/layout/document.h"

namespace reportengine {

struct Cell {
    QString text;
    qreal share = 1; ///< Of the page's width, against the shares of the band's other cells.
    Style style = Style::Body;
    Qt::Alignment alignment = Qt::AlignLeft;
};

/// Cells side by side. A band stays on one page unless it is very tall.
struct Band {
    enum class Look { Plain, Ruled, Tinted };

    std::vector<Cell> cells;
    Look look = Look::Plain;
    qreal padding = Points(2.5);    ///< Above and below the text.
    std::size_t firstDecorated = 0; ///< The rule or tint begins at this cell.
};

class PageWriter {
public:
    PageWriter(QSizeF paper, QString title, QString subtitle);

    void Write(const Band& band);

    /// Writes a band that some lines must follow on its page.
    void WriteHead(const Band& band);

    /// Leaves a gap, except at the top of a page.
    void Skip(qreal height);

    /// Starts a new page unless that much room is left.
    void Reserve(qreal height);
    void StartPage();

    /// Until PopRunningHead, every new page begins with the first lines of `band`.
    void PushRunningHead(Band band) { m_runningHeads.push_back(std::move(band)); }
    void PopRunningHead() { m_runningHeads.pop_back(); }

    /// What is left of the page, for a caller that places things itself and then calls Advance.
    QRectF FreeArea() const;
    void Advance(qreal height) { m_y += height; }
    Page& CurrentPage() { return m_document.pages.back(); }
    const Typeface& Face(Style style) const { return m_document.typefaces[style]; }

    /// Puts one line of text into `area`, in the middle of its height.
    void Place(const QString& line, Style style, const QRectF& area, Qt::Alignment alignment = Qt::AlignLeft);

    /// Numbers the pages and hands them over.
    Document Finish(const QString& dataSourceName);

private:
    struct WrappedBand;

    WrappedBand Wrap(const Band& band) const;
    void Write(const Band& band, qreal roomAfter);
    void Emit(const Band& band, const WrappedBand& wrapped, qsizetype firstLine, qsizetype lineCount);
    void Place(Page& page, const QString& line, Style style, const QRectF& area,
               Qt::Alignment alignment) const;

    Document m_document;
    QString m_title;
    QString m_subtitle;
    QRectF m_body; ///< The page inside its margins, without the foot.
    qreal m_y = 0;
    qreal m_contentTop = 0; ///< Below this page's title and running heads.
    std::vector<Band> m_runningHeads;
};

} // namespace reportengine
