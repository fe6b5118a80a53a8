#include "records/util/signalguard.h"

#include <csignal>

namespace {

std::atomic<KSSignalGuard*> activeGuard;

} // namespace

void KSSignalGuard::Activate()
{
    activeGuard = this;
    for (const int number : m_signalNumbers)
        std::signal(number, Handle);
}

void KSSignalGuard::Deactivate()
{
    if (activeGuard != this)
        return;
    for (const int number : m_signalNumbers)
        std::signal(number, SIG_DFL);
    activeGuard = nullptr;
}

void KSSignalGuard::Handle(int number)
{
    if (KSSignalGuard* guard = activeGuard)
        guard->OnSignal(number);
}

void KSSignalGuard::OnSignal(int number)
{
    if (number == SIGHUP || number == SIGINT || number == SIGQUIT || number == SIGTERM)
        m_state = State::AskedToStop;
    else if ((number >= SIGILL && number <= SIGTTIN) || number == SIGXCPU)
        m_state = State::Fault;
    else if (number == SIGXFSZ)
        m_state = State::FileTooLarge;
}
