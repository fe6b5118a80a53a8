// A report's pages, one below the other. Only those in sight are drawn, so their number does not matter.
#pragma once

#include <QAbstractScrollArea>

#include <memory>

namespace reportengine {

struct Document;

class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class Fit { None, Width, Page };

    PageView(std::shared_ptr<const Document> document, QWidget* parent);

    /// Pages count from 0.
    int CurrentPage() const { return m_currentPage; }
    void GoToPage(int index);

    /// 1 is the size of the paper.
    qreal Zoom() const { return m_zoom; }
    void SetZoom(qreal zoom);
    void ZoomIn();
    void ZoomOut();

    /// Keeps the zoom in step with the size of the view, until SetZoom.
    void SetFit(Fit fit);
    Fit CurrentFit() const { return m_fit; }

signals:
    /// The current page, the zoom or the fit has changed.
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize PageSize(qreal zoom) const;
    int PagePitch() const;
    void Arrange(qreal zoom);

    std::shared_ptr<const Document> m_document;
    qreal m_zoom = 1;
    Fit m_fit = Fit::None;
    int m_currentPage = 0;
};

} // namespace reportengine
