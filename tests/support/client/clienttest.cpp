#include "tests/support/client/clienttest.h"

#include "desktop/client/app/mainframe.h"
#include "desktop/framework/settings/settings.h"
#include "platform/ui/childwindow.h"

ClientTest::ClientTest(DatabaseKind kind) : DatabaseWindowTest(kind)
{
    Start(TestDatabase::Administrator, {});
}

ClientTest::~ClientTest()
{
    End();
}

void ClientTest::Restart(const std::string& user, KMCommandLine commandLine)
{
    if (!Frame().close())
        throw std::runtime_error("The client refuses to exit");
    End();
    Start(user, std::move(commandLine));
}

void ClientTest::Start(const std::string& user, KMCommandLine commandLine)
{
    m_app = std::make_unique<KMApp>(std::move(commandLine));
    ExpectLogon(user);
    if (!m_app->InitInstance())
        throw std::runtime_error("The client does not start");
    if (Frame().isVisible())
        ShowWindow(Frame());
    Settle();
}

void ClientTest::End()
{
    m_app->CloseAllWindows();
    Settle();
    m_app->ExitInstance();
    m_app.reset();
}

QWidget& ClientTest::Frame()
{
    return *KSMainFrame::Current();
}

ui::ChildWindow& ClientTest::Window(const std::string& caption)
{
    for (ui::ChildWindow* window : KSMainFrame::Current()->Windows()) {
        if (window->windowTitle().startsWith(ui::ToQt(caption)))
            return *window;
    }
    throw std::runtime_error("No window is captioned " + caption);
}

std::vector<std::string> ClientTest::Captions()
{
    std::vector<std::string> captions;
    for (const ui::ChildWindow* window : KSMainFrame::Current()->Windows())
        captions.push_back(ui::FromQt(window->windowTitle()));
    return captions;
}
