#include "notify/panel/terminationsignals.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace {

std::atomic<int> signalEvent = -1;

void SetHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
}

} // namespace

KNTerminationSignals::KNTerminationSignals(std::function<void()> onSignal)
    : m_notifier(eventfd(0, EFD_CLOEXEC), QSocketNotifier::Read)
{
    QObject::connect(&m_notifier, &QSocketNotifier::activated, [this, onSignal = std::move(onSignal)] {
        m_notifier.setEnabled(false);
        onSignal();
    });
    signalEvent = static_cast<int>(m_notifier.socket());
    SetHandler([](int) { eventfd_write(signalEvent, 1); });
}

KNTerminationSignals::~KNTerminationSignals()
{
    SetHandler(SIG_DFL);
    m_notifier.setEnabled(false);
    close(signalEvent.exchange(-1));
}
