#include "platform/ui/help.h"

#include "platform/core/installation.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"
#include "platform/ui/texts.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>

namespace ui {
namespace {

QString PageFile(const QString& topic)
{
    const QString folder = ToQt((core::DataDirectory() / "help").native());
    const QString page = QDir(folder).filePath(topic + ".md");
    return QFileInfo::exists(page) ? page : folder + "/index.md";
}

class HelpWindow : public QDialog {
public:
    explicit HelpWindow(QWidget* parent) : QDialog(parent)
    {
        setObjectName("helpWindow");
        setWindowTitle(Texts::HelpCaption);
        setAttribute(Qt::WA_DeleteOnClose);

        QPushButton* back = Button("back", Texts::HelpBack, [this] { m_page->backward(); });
        QPushButton* forward = Button("forward", Texts::HelpForward, [this] { m_page->forward(); });
        QPushButton* contents = Button("contents", Texts::HelpContents, [this] { ShowPage({}); });
        back->setEnabled(false);
        forward->setEnabled(false);
        connect(m_page, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
        connect(m_page, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
        m_page->document()->setDocumentMargin(fontMetrics().height());

        Column{Row{back, forward, contents, Stretch}, m_page}.AttachTo(this);
        m_page->setFocus();
        resize(fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 36);
    }

    void ShowPage(const QString& topic) { m_page->setSource(QUrl::fromLocalFile(PageFile(topic))); }

private:
    QTextBrowser* m_page = Make<QTextBrowser>("page");
};

} // namespace

void ShowHelp(const QString& topic)
{
    static QPointer<HelpWindow> window;

    // Only a child of a modal dialog can be used while that dialog is up.
    QWidget* parent = DialogParent();
    if (window && parent != window && parent != window->parentWidget())
        delete window;
    if (!window)
        window = new HelpWindow(parent);
    window->ShowPage(topic);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace ui
