#include "desktop/framework/windows/mainframe.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/documents/document.h"
#include "desktop/framework/lists/nodewindows.h"
#include "desktop/framework/windows/statusbar.h"
#include "desktop/framework/windows/texts.h"
#include "engine/kordata.h"
#include "platform/ui/controls.h"
#include "platform/ui/documentmanager.h"
#include "platform/ui/help.h"
#include "platform/ui/unasked.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMimeData>
#include <QScreen>
#include <QToolBar>
#include <QWhatsThis>

namespace {

KSDocument* DocumentOf(const ui::ChildWindow* window)
{
    return window ? dynamic_cast<KSDocument*>(window->GetDocument()) : nullptr;
}

KSRights RightsIn(const ui::ChildWindow* window)
{
    if (const KSDocument* document = DocumentOf(window); document && document->GetRecord())
        return document->GetRecord()->Rights;
    const auto* nodes = dynamic_cast<const KSMDIChildWnd*>(window);
    return nodes ? nodes->SelectedRights() : Right::None;
}

std::vector<std::filesystem::path> FilesIn(const QMimeData& data)
{
    std::vector<std::filesystem::path> files;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            files.emplace_back(ui::FromQt(url.toLocalFile()));
    }
    return files;
}

} // namespace

KSMainFrame::KSMainFrame()
    : ui::MainWindow(&App()), m_toolbar(ui::Make<QToolBar>("toolbar")), m_statusBar(new KSStatusBar)
{
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setAcceptDrops(true);
    resize(screen()->availableSize() * 0.8);
    Area().setBackground(palette().mid());

    m_toolbar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    m_toolbar->toggleViewAction()->setVisible(false); // The View menu does that.
    addToolBar(m_toolbar);
    setStatusBar(m_statusBar);

    HandleFileCommands();
    HandleWindowCommands();
    HandleHelpCommands();
}

KSMainFrame* KSMainFrame::Current()
{
    return dynamic_cast<KSMainFrame*>(ui::MainWindow::Current());
}

void KSMainFrame::HandleFileCommands()
{
    const auto document = [this] { return DocumentOf(ActiveWindow()); };
    Handle(Cmd::New, [] { App().Documents().AskNew(); });
    Handle(Cmd::Open, [] { App().Documents().AskOpen(); });
    Handle(Cmd::Save, [=] { App().Documents().Save(*document()); }).When(document);
    Handle(Cmd::SaveAs, [=] { App().Documents().SaveAs(*document()); }).When(document);
    Handle(Cmd::NewWindow, [=] { App().Documents().NewWindow(*document()); }).When(document);
    Handle(Cmd::Exit, [this] { close(); });
}

void KSMainFrame::HandleWindowCommands()
{
    const auto hasWindow = [this] { return ActiveWindow() != nullptr; };
    Handle(Cmd::Close, [this] { ActiveWindow()->close(); }).When(hasWindow);
    Handle(Cmd::Cascade, [this] { Area().cascadeSubWindows(); }).When(hasWindow);
    Handle(Cmd::Tile, [this] { Area().tileSubWindows(); }).When(hasWindow);

    const auto toggles = [this](const ui::Command& command, QWidget* bar) {
        Handle(command, [bar] { bar->setVisible(bar->isHidden()); }).CheckedWhen([bar] {
            return !bar->isHidden();
        });
    };
    toggles(Cmd::ViewToolbar, m_toolbar);
    toggles(Cmd::ViewStatusBar, m_statusBar);
}

void KSMainFrame::HandleHelpCommands()
{
    Handle(Cmd::Help, [this] { ui::ShowHelp(ActiveWindow() ? ActiveWindow()->HelpTopic() : QString()); });
    Handle(Cmd::HelpIndex, [] { ui::ShowHelp(); });
    Handle(Cmd::UsingHelp, [] { ui::ShowHelp("usinghelp"); });
    Handle(Cmd::ContextHelp, QWhatsThis::enterWhatsThisMode);
}

void KSMainFrame::SetStatus(const QString& text)
{
    m_statusBar->SetText(text);
}

void KSMainFrame::AppendToTitle(std::string_view name)
{
    const QString program = QGuiApplication::applicationDisplayName();
    setWindowTitle(name.empty() ? program : FrameTexts::TitleWithName(program, name));
}

bool KSMainFrame::HasWaitingNotifications() const
{
    return !App().Cache().Notifications.IsEmpty();
}

void KSMainFrame::UpdateCommands()
{
    ui::MainWindow::UpdateCommands();
    m_statusBar->ShowNotifications(HasWaitingNotifications());
    m_statusBar->ShowUser(App().Session().IsLoggedOn() ? ui::ToQt(App().Session().UserID()) : QString());
    m_statusBar->DrawPermissions(RightsIn(ActiveWindow()));
}

ui::CommandRoute KSMainFrame::Route() const
{
    ui::CommandRoute route = ui::MainWindow::Route();
    if (m_editCommands.Apply())
        route.insert(route.begin(), &m_editCommands);
    return route;
}

void KSMainFrame::closeEvent(QCloseEvent* event)
{
    const bool mayClose = App().SaveAllModified();
    event->setAccepted(mayClose);
    if (mayClose)
        App().Documents().CloseAll();
}

void KSMainFrame::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        KECancel();
    else
        ui::MainWindow::keyPressEvent(event);
}

void KSMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Never as a move, after which the file manager would delete the file.
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(!FilesIn(*event->mimeData()).empty());
}

void KSMainFrame::dropEvent(QDropEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();

    // Opening may ask questions, and the program that the drag came from waits until this returns.
    ui::RunUnasked(*this, [files = FilesIn(*event->mimeData())] {
        for (const std::filesystem::path& file : files)
            App().Documents().Open(file);
    });
}
