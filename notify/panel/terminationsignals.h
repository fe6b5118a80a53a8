// Brings SIGTERM and SIGINT into the event loop, where the program can shut down in good order.
#pragma once

#include <QSocketNotifier>

#include <functional>

/// One at a time. A signal that comes before the loop runs waits for it; a second one ends the process.
class KNTerminationSignals {
public:
    explicit KNTerminationSignals(std::function<void()> onSignal);
    ~KNTerminationSignals();

private:
    QSocketNotifier m_notifier;
};
