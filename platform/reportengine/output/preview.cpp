#include "platform/reportengine/output/preview.h"

#include "platform/core/message.h"
#include "platform/reportengine/failure.h"
#include "platform/reportengine/layout/document.h"
#include "platform/reportengine/output/pageview.h"
#include "platform/reportengine/output/printing.h"
#include "platform/ui/icon.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace reportengine {
namespace {

constexpr int WholePercent = 100;
constexpr int FitRole = Qt::UserRole;
constexpr int PercentRole = Qt::UserRole + 1;

} // namespace

Preview::Preview(std::shared_ptr<const Document> document, const QString& title, QWidget* parent)
    : QWidget(parent),
      m_document(std::move(document)),
      m_toolBar(new QToolBar(this)),
      m_view(new PageView(m_document, this)),
      m_pageNumber(new QSpinBox(this)),
      m_zoom(new QComboBox(this))
{
    setObjectName("reportPreview");
    setWindowTitle(title);
    setAutoFillBackground(true);
    setFocusProxy(m_view);
    m_view->setObjectName("pages");
    m_view->setAccessibleName("Pages");

    m_toolBar->setIconSize({18, 18});
    AddButton("print", "print", "Print...", {}, [this] { Print(); });
    m_toolBar->addSeparator();
    AddPaging();
    m_toolBar->addSeparator();
    AddZoom();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_view);

    connect(m_view, &PageView::Changed, this, &Preview::ShowPosition);
    const bool landscape = m_document->paper.width() > m_document->paper.height();
    m_view->SetFit(landscape ? PageView::Fit::Page : PageView::Fit::Width);
}

template <class Handler>
QAction* Preview::AddButton(const char* name, const char* icon, const QString& text, const QKeySequence& keys,
                            Handler handler)
{
    QAction* action = m_toolBar->addAction(ui::Icon(icon), text);
    action->setObjectName(name);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void Preview::AddPaging()
{
    const int count = m_document->PageCount();
    m_backward = {
        AddButton("firstPage", "pagefirst", "First Page", QKeySequence::MoveToStartOfDocument,
                  [this] { m_view->GoToPage(0); }),
        AddButton("previousPage", "previous", "Previous Page", Qt::CTRL | Qt::Key_PageUp,
                  [this] { m_view->GoToPage(m_view->CurrentPage() - 1); }),
    };

    m_pageNumber->setObjectName("pageNumber");
    m_pageNumber->setAccessibleName("Page");
    m_pageNumber->setRange(1, count);
    m_pageNumber->setKeyboardTracking(false);
    m_pageNumber->setButtonSymbols(QSpinBox::NoButtons);
    m_pageNumber->setAlignment(Qt::AlignRight);
    m_pageNumber->setMinimumWidth(fontMetrics().horizontalAdvance("00000"));
    connect(m_pageNumber, &QSpinBox::valueChanged, this,
            [this](int number) { m_view->GoToPage(number - 1); });
    m_toolBar->addWidget(m_pageNumber);
    m_toolBar->addWidget(new QLabel(QString(" of %1 ").arg(count), this));

    m_forward = {
        AddButton("nextPage", "next", "Next Page", Qt::CTRL | Qt::Key_PageDown,
                  [this] { m_view->GoToPage(m_view->CurrentPage() + 1); }),
        AddButton("lastPage", "pagelast", "Last Page", QKeySequence::MoveToEndOfDocument,
                  [this, count] { m_view->GoToPage(count - 1); }),
    };
}

void Preview::AddZoom()
{
    m_zoom->setObjectName("zoom");
    m_zoom->setAccessibleName("Zoom");
    m_zoom->addItem("Whole Page", static_cast<int>(PageView::Fit::Page));
    m_zoom->addItem("Page Width", static_cast<int>(PageView::Fit::Width));
    for (const int percent : {50, 75, 100, 125, 150, 200, 400}) {
        m_zoom->addItem(QString("%1%").arg(percent));
        m_zoom->setItemData(m_zoom->count() - 1, percent, PercentRole);
    }
    connect(m_zoom, &QComboBox::activated, this, [this](int index) {
        if (const QVariant fit = m_zoom->itemData(index, FitRole); fit.isValid())
            m_view->SetFit(static_cast<PageView::Fit>(fit.toInt()));
        else
            m_view->SetZoom(m_zoom->itemData(index, PercentRole).toReal() / WholePercent);
    });

    AddButton("zoomOut", "zoomout", "Zoom Out", QKeySequence::ZoomOut, [this] { m_view->ZoomOut(); });
    m_toolBar->addWidget(m_zoom);
    AddButton("zoomIn", "zoomin", "Zoom In", QKeySequence::ZoomIn, [this] { m_view->ZoomIn(); });
}

void Preview::ShowPosition()
{
    const int page = m_view->CurrentPage();
    const QSignalBlocker blocker(m_pageNumber);
    m_pageNumber->setValue(page + 1);
    for (QAction* action : m_backward)
        action->setEnabled(page > 0);
    for (QAction* action : m_forward)
        action->setEnabled(page + 1 < m_document->PageCount());

    // A zoom that the list does not offer shows as its placeholder.
    const int percent = qRound(m_view->Zoom() * WholePercent);
    const PageView::Fit fit = m_view->CurrentFit();
    m_zoom->setPlaceholderText(QString("%1%").arg(percent));
    m_zoom->setCurrentIndex(fit == PageView::Fit::None ? m_zoom->findData(percent, PercentRole)
                                                       : m_zoom->findData(static_cast<int>(fit), FitRole));
}

void Preview::Print()
{
    try {
        PrintWithDialog(*m_document, windowTitle(), this);
    } catch (const Failure& failure) {
        core::ShowMessage({MessageCaption, failure.what()});
    }
}

} // namespace reportengine
