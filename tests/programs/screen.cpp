#include "tests/programs/screen.h"

#include "tests/support/eventually.h"
#include "tests/support/xserver.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

Screen::Screen(Workstation& workstation) : m_workstation(workstation)
{
    m_server = workstation.Start(XvfbArguments());
    if (!Eventually([&] { return !DisplayNumber(*m_server).empty(); }))
        throw std::runtime_error("Xvfb does not start: " + m_server->Output());
    workstation.Export("DISPLAY", ":" + DisplayNumber(*m_server));

    m_windowManager = workstation.Start({"openbox", "--sm-disable", "--startup", "echo managing"});
    if (!Eventually([&] { return m_windowManager->Output().find("managing\n") != std::string::npos; }))
        throw std::runtime_error("openbox does not start: " + m_windowManager->Output());
}

Screen::~Screen()
{
    // A server that is killed leaves its socket behind, so it is asked to end first. One that does not, as a
    // busy machine has seen, is killed as its object goes: the next server takes another display, and a
    // destructor that threw would end every test of the program.
    m_windowManager.reset();
    m_server->Signal(SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!m_server->HasEnded() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

Screen& Screen::In(const std::string& title)
{
    Window focused;
    const bool came = Eventually([&] {
        focused = Focused();
        return focused.title == title && focused != m_current;
    });
    if (!came)
        throw std::runtime_error("Waited for '" + title + "', but the keyboard is in '" + focused.title +
                                 "'");
    m_current = focused;
    return *this;
}

Screen& Screen::Press(const std::string& key)
{
    m_workstation.Run({"xdotool", "key", key});
    return *this;
}

Screen& Screen::Type(const std::string& text)
{
    m_workstation.Run({"xdotool", "type", "--", text});
    return *this;
}

Screen::Window Screen::Focused() const
{
    // Either question fails while a window is closing.
    try {
        const std::string id = m_workstation.Run({"xdotool", "getwindowfocus", "-f"});
        return {id, m_workstation.Run({"xdotool", "getwindowname", id})};
    } catch (const std::runtime_error&) {
        return {};
    }
}
