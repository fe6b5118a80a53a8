#include "tests/support/framework/programtest.h"

#include "desktop/framework/windows/mainframe.h"
#include "platform/ui/childwindow.h"

ProgramTest::~ProgramTest()
{
    if (m_program)
        End();
}

void ProgramTest::Start(std::unique_ptr<KSApp> program)
{
    m_program = std::move(program);
    if (!m_program->InitInstance())
        throw std::runtime_error("The program does not start");
    if (Frame().isVisible())
        ShowWindow(Frame());
    Settle();
}

void ProgramTest::Exit()
{
    if (!Frame().close())
        throw std::runtime_error("The program refuses to exit");
    End();
}

void ProgramTest::End()
{
    m_program->CloseAllWindows();
    Settle();
    m_program->ExitInstance();
    m_program.reset();
}

QWidget& ProgramTest::Frame()
{
    return *KSMainFrame::Current();
}

ui::ChildWindow& ProgramTest::Window(const std::string& caption)
{
    for (ui::ChildWindow* window : KSMainFrame::Current()->Windows()) {
        if (window->windowTitle().startsWith(ui::ToQt(caption)))
            return *window;
    }
    throw std::runtime_error("No window is captioned " + caption);
}

std::vector<std::string> ProgramTest::Captions()
{
    std::vector<std::string> captions;
    for (const ui::ChildWindow* window : KSMainFrame::Current()->Windows())
        captions.push_back(ui::FromQt(window->windowTitle()));
    return captions;
}
