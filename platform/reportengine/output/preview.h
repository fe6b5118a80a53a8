// The print preview: a report's pages under a tool bar for paging, zooming and printing.
#pragma once

#include <QWidget>

#include <memory>

class QAction;
class QComboBox;
class QSpinBox;
class QToolBar;

namespace reportengine {

struct Document;
class PageView;

class Preview : public QWidget {
    Q_OBJECT

public:
    Preview(std::shared_ptr<const Document> document, const QString& title, QWidget* parent);

    QSize sizeHint() const override { return {900, 700}; }

public slots:
    void Print();

private:
    void AddPaging();
    void AddZoom();
    void ShowPosition();

    template <class Handler>
    QAction* AddButton(const char* name, const char* icon, const QString& text, const QKeySequence& keys,
                       Handler handler);

    std::shared_ptr<const Document> m_document;
    QToolBar* m_toolBar;
    PageView* m_view;
    QSpinBox* m_pageNumber;
    QComboBox* m_zoom;
    QList<QAction*> m_backward;
    QList<QAction*> m_forward;
};

} // namespace reportengine
